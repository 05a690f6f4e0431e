import Tireless

ChatLine {}
