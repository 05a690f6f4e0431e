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

/// A plain value that the layout may set, and bind to. Code changes it with Write_name(), which tells the bindings.
/// What follows the macro in the class is protected.
#define UI_SETTING(Type, name, initial)                                          \
    Q_PROPERTY(Type name MEMBER _##name WRITE Write_##name NOTIFY name##Changed) \
    UI_STORED_SETTING(Type, Type, name, initial)

/// The same for one of the game's enumerations: `stat: Type_Stat.Attack`.
#define UI_ENUM(Type, name)                                                       \
    Q_PROPERTY(int name READ Read_##name WRITE Write_##name NOTIFY name##Changed) \
    UI_STORED_SETTING(Type, int, name, {})                                        \
    int Read_##name() const { return static_cast<int>(_##name); }

// clang-format off
#define UI_STORED_SETTING(Type, Given, name, initial)    \
    Q_SIGNALS: void name##Changed();                     \
    protected: Type _##name = initial;                   \
    void Write_##name(const Given& value) {              \
        if (_##name == static_cast<Type>(value)) return; \
        _##name = static_cast<Type>(value);              \
        Q_EMIT name##Changed();                          \
        SettingChanged();                                \
    }
// clang-format on
