#pragma once

// How a layout hands things to its C++ component. Each macro declares a property `name` and the member `_name`.

/// A widget or item that the layout must provide.
#define UI_WIDGET(Type, name)                      \
    Q_PROPERTY(Type* name MEMBER _##name REQUIRED) \
    Type* _##name = nullptr;

/// One that it may leave out.
#define UI_OPTIONAL(Type, name)           \
    Q_PROPERTY(Type* name MEMBER _##name) \
    Type* _##name = nullptr;

/// A plain value that the layout may set, and bind to.
#define UI_SETTING(Type, name, initial)                         \
    Q_PROPERTY(Type name MEMBER _##name NOTIFY settingsChanged) \
    Type _##name = initial;

/// A value of one of the game's enumerations: `stat: Type_Stat.Attack`.
#define UI_ENUM(Type, name)                                                       \
    Q_PROPERTY(int name READ Read_##name WRITE Write_##name NOTIFY settingsChanged) \
    Type _##name{};                                                               \
    int Read_##name() const { return static_cast<int>(_##name); }                 \
    void Write_##name(int value) {                                                \
        _##name = static_cast<Type>(value);                                       \
        Q_EMIT settingsChanged();                                                 \
    }
