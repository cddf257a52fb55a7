#pragma once
// The signals through which code asks the QML notification layer for popups: self-closing
// timed popups and standing messages by priority.
//
// Thread rules: lives on the GUI thread; signals emitted elsewhere reach QML queued.
#include <QColor>
#include <QObject>
#include <QString>

struct sNotificationLookAndFeel
{
    Q_GADGET
    Q_PROPERTY(int style MEMBER mStyle)
    Q_PROPERTY(QColor colour MEMBER mColour)
    Q_PROPERTY(QString indicatorIcon MEMBER mIndicatorIcon)
    Q_PROPERTY(bool animateIcon MEMBER mAnimateIcon)
    Q_PROPERTY(bool secondFlag MEMBER mSecondFlag)

public:
    int mStyle = 0;
    QColor mColour;
    QString mIndicatorIcon; // a graphics-factory icon id
    bool mAnimateIcon = false;
    bool mSecondFlag = false;
};
Q_DECLARE_METATYPE(sNotificationLookAndFeel)

class cNotificationPopupProxy : public QObject
{
    Q_OBJECT
public:
    enum ePopupPriority
    {
        LOW_PRIORITY = 0,
        MEDIUM_PRIORITY = 1,
        HIGH_PRIORITY = 2,
    };
    Q_ENUM(ePopupPriority)
    enum ePopupScreen
    {
        Left = 0,
        Right = 1,
        Both = 2,
    };
    Q_ENUM(ePopupScreen)

    explicit cNotificationPopupProxy(QObject* parent = nullptr);

signals:
    void newTimedPopup(QString messageText, int timeMsec, int singleInstancePopupID,
                       cNotificationPopupProxy::ePopupScreen popupScreen);
    void showMessageSignal(QString Message, cNotificationPopupProxy::ePopupPriority PopupPriority,
                           sNotificationLookAndFeel LookAndFeel);
    void hideMessageSignal(cNotificationPopupProxy::ePopupPriority PopupPriority, int timeout);
};
