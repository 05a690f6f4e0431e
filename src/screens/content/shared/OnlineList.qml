import QtQuick
import Tireless

// A list whose rows come from the backend. Its owner sets it loading when it asks for them.
List {
    id: online

    data: UIFetchWatcher { watched: online }
}
