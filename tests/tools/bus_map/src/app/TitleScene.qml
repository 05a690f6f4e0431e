import QtQuick

// Its button wakes with the title's layout.
Item {
    Button { id: start }
}
