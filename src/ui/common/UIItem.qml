import QtQuick
import Tireless

ItemCell {}
