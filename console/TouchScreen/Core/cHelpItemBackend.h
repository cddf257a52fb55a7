#pragma once
// The help tags that the visible QML items of one screen carry, in the order they were
// added, without duplicates or empty tags; the screen's root builds its help path from
// them and refreshes its help bubbles whenever the list changes.
//
// Thread rules: GUI thread.
#include <QObject>
#include <QStringList>

class cUserInterfaceDialog;

class cHelpItemBackend : public QObject
{
    Q_OBJECT
public:
    explicit cHelpItemBackend(cUserInterfaceDialog* dialog);

    Q_INVOKABLE void addHelpTag(QString HelpTag);
    Q_INVOKABLE void removeHelpTag(QString HelpTag);
    Q_INVOKABLE void setHelpTag(QString HelpTag);

    void ClearHelpTagList();
    QStringList GetHelpTagList() const { return mTags; }

private:
    void UpdateBubbles();

    QStringList mTags;
    cUserInterfaceDialog* mDialog;
};
