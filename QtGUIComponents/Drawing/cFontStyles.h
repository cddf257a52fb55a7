#pragma once
// The named text styles of the touch-screen screens, offered to QML as the singleton
// "Fonts". A product's style set derives from it and replaces the styles with its own.
//
// Thread rules: GUI thread only. The styles are children of the set and die with it.
#include "cTextStyle.h"

#include <QObject>
#include <QString>

#include <array>

class QQmlEngine;
class QJSEngine;

class cFontStyles : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString defaultFontFamily READ defaultFontFamily CONSTANT)
    Q_PROPERTY(cTextStyle* title READ title CONSTANT)
    Q_PROPERTY(cTextStyle* subtitle READ subtitle CONSTANT)
    Q_PROPERTY(cTextStyle* body READ body CONSTANT)
    Q_PROPERTY(cTextStyle* label READ label CONSTANT)
    Q_PROPERTY(cTextStyle* valueWidgetLabel READ valueWidgetLabel CONSTANT)
    Q_PROPERTY(cTextStyle* value READ value CONSTANT)
    Q_PROPERTY(cTextStyle* tabActive READ tabActive CONSTANT)
    Q_PROPERTY(cTextStyle* tabInactive READ tabInactive CONSTANT)
    Q_PROPERTY(cTextStyle* momentaryButtonOff READ momentaryButtonOff CONSTANT)
    Q_PROPERTY(cTextStyle* momentaryButtonOn READ momentaryButtonOn CONSTANT)
    Q_PROPERTY(cTextStyle* momentaryButtonDisabled READ momentaryButtonDisabled CONSTANT)
    Q_PROPERTY(cTextStyle* latchingButtonOff READ latchingButtonOff CONSTANT)
    Q_PROPERTY(cTextStyle* latchingButtonOn READ latchingButtonOn CONSTANT)
    Q_PROPERTY(cTextStyle* latchingButtonDisabled READ latchingButtonDisabled CONSTANT)
    Q_PROPERTY(cTextStyle* highlightWidget READ highlightWidget CONSTANT)
    Q_PROPERTY(cTextStyle* listItemNormal READ listItemNormal CONSTANT)
    Q_PROPERTY(cTextStyle* listItemTouched READ listItemTouched CONSTANT)
    Q_PROPERTY(cTextStyle* listItemSelected READ listItemSelected CONSTANT)
    Q_PROPERTY(cTextStyle* keyboardKey READ keyboardKey CONSTANT)
    Q_PROPERTY(cTextStyle* altKeyboardKey READ altKeyboardKey CONSTANT)

public:
    // The styles in property order.
    enum eStyle
    {
        TITLE,
        SUBTITLE,
        BODY,
        LABEL,
        VALUE_WIDGET_LABEL,
        VALUE,
        TAB_ACTIVE,
        TAB_INACTIVE,
        MOMENTARY_BUTTON_OFF,
        MOMENTARY_BUTTON_ON,
        MOMENTARY_BUTTON_DISABLED,
        LATCHING_BUTTON_OFF,
        LATCHING_BUTTON_ON,
        LATCHING_BUTTON_DISABLED,
        HIGHLIGHT_WIDGET,
        LIST_ITEM_NORMAL,
        LIST_ITEM_TOUCHED,
        LIST_ITEM_SELECTED,
        KEYBOARD_KEY,
        ALT_KEYBOARD_KEY,
        NUMBER_OF_STYLES,
    };

    // Needs the base font manager (the button and highlight styles copy its fonts).
    explicit cFontStyles(double scale, QObject* parent = nullptr);

    static cFontStyles* Instance();
    static QObject* FontsSingletonProvider(QQmlEngine* engine, QJSEngine* scriptEngine);

    QString defaultFontFamily() const;
    cTextStyle* GetStyle(eStyle style) const { return mStyles[style]; }

    cTextStyle* title() const { return mStyles[TITLE]; }
    cTextStyle* subtitle() const { return mStyles[SUBTITLE]; }
    cTextStyle* body() const { return mStyles[BODY]; }
    cTextStyle* label() const { return mStyles[LABEL]; }
    cTextStyle* valueWidgetLabel() const { return mStyles[VALUE_WIDGET_LABEL]; }
    cTextStyle* value() const { return mStyles[VALUE]; }
    cTextStyle* tabActive() const { return mStyles[TAB_ACTIVE]; }
    cTextStyle* tabInactive() const { return mStyles[TAB_INACTIVE]; }
    cTextStyle* momentaryButtonOff() const { return mStyles[MOMENTARY_BUTTON_OFF]; }
    cTextStyle* momentaryButtonOn() const { return mStyles[MOMENTARY_BUTTON_ON]; }
    cTextStyle* momentaryButtonDisabled() const { return mStyles[MOMENTARY_BUTTON_DISABLED]; }
    cTextStyle* latchingButtonOff() const { return mStyles[LATCHING_BUTTON_OFF]; }
    cTextStyle* latchingButtonOn() const { return mStyles[LATCHING_BUTTON_ON]; }
    cTextStyle* latchingButtonDisabled() const { return mStyles[LATCHING_BUTTON_DISABLED]; }
    cTextStyle* highlightWidget() const { return mStyles[HIGHLIGHT_WIDGET]; }
    cTextStyle* listItemNormal() const { return mStyles[LIST_ITEM_NORMAL]; }
    cTextStyle* listItemTouched() const { return mStyles[LIST_ITEM_TOUCHED]; }
    cTextStyle* listItemSelected() const { return mStyles[LIST_ITEM_SELECTED]; }
    cTextStyle* keyboardKey() const { return mStyles[KEYBOARD_KEY]; }
    cTextStyle* altKeyboardKey() const { return mStyles[ALT_KEYBOARD_KEY]; }

protected:
    // Puts a new style (a child of the set) in place of the old one, which is deleted.
    void ReplaceStyle(eStyle style, cTextStyle* replacement);

private:
    std::array<cTextStyle*, NUMBER_OF_STYLES> mStyles{};
};

// The style set that QML gets; set at start-up.
extern cFontStyles* gFontStyles;
