import QtQuick
import Tireless

DropCell { width: 149 }
