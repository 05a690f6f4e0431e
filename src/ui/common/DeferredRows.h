#pragma once

#include <cstdint>

#include <QObject>
#include <QQmlEngine>

/// The rows of a long list made in two goes, so that its window opens sooner: those that it shows straight away with
/// the window, the rest in the window's next frame. The layout puts two repeaters one after the other,
/// `Repeater { model: popup.rows.first; delegate: row }` and `Repeater { model: popup.rows.later; delegate: row }`,
/// so that the rows stand in order, and gives the distance from one row to the next as `rows.pitch`. The window says
/// which row it shows with `NeedUpTo` before it looks for its rows, and calls `MakeLater` every frame. A window made
/// ahead of its first opening makes all its rows then.
class DeferredRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int first READ First NOTIFY Changed)
    Q_PROPERTY(int later READ Later NOTIFY Changed)
    /// How many there will be once all are made.
    Q_PROPERTY(int total READ Total CONSTANT)
    Q_PROPERTY(qreal pitch MEMBER _pitch)

public:
    explicit DeferredRows(int total = 0);

    int First() const { return _first; }
    int Later() const { return _later; }
    int Total() const { return _total; }

    /// Makes sure that the row `index`, and as many after it as a view `viewHeight` high holds, exist now.
    void NeedUpTo(int index, qreal viewHeight);
    /// Makes the rest, from the frame after the first were made; true if it made any.
    bool MakeLater();

signals:
    void Changed();

private:
    void MakeAll();

    int _total;
    int _first = 0;
    int _later = 0;
    int64_t _firstFrame = 0;
    qreal _pitch = 0;
};
