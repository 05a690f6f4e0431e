import Tireless

ChatLine { mine: true }
