#pragma once
// The tabs of one tab row with the current index and tab, an index from tab id to
// position, an optional hidden "None" tab, and whether a user's selection takes effect at
// once (automatic) or is only requested (manual; the owner applies it with changeTab).
//
// Thread rules: GUI thread.
#include "QQmlObjectListModel.h"
#include "cTabInfo.h"

#include <QMap>
#include <QObject>
#include <QStringList>

class cTabModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* tabs READ GetTabsBase CONSTANT)
    Q_PROPERTY(int currentIndex READ GetCurrentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(cTabInfo* currentTab READ GetCurrentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(QStringList tabNames READ GetTabNames WRITE setTabNames NOTIFY tabNamesChanged)

public:
    enum eTabControl
    {
        AutomaticControl = 0,
        ManualControl = 1,
    };
    Q_ENUM(eTabControl)

    static const int NO_NONE_TAB = -1;

    explicit cTabModel(QObject* parent = nullptr);
    // A none-tab id of NO_NONE_TAB makes no none tab.
    cTabModel(eTabControl control, int noneTabId, QObject* parent);

    void appendTab(cTabInfo* tab);
    void appendTab(const QString& name);
    void insertTab(int position, cTabInfo* tab);
    void removeTab(cTabInfo* tab);
    // Moves the tab so that it ends at `to`, and rebuilds the id index.
    void moveTab(int from, int to);
    int indexOf(cTabInfo* tab) const;
    int indexOf(int tabId) const;

    QQmlObjectListModel<cTabInfo>* GetTabs() const { return mTabs; }
    QQmlObjectListModelBase* GetTabsBase() const { return mTabs; }
    int GetCurrentIndex() const { return mCurrentIndex; }
    cTabInfo* GetCurrentTab() const;
    QStringList GetTabNames() const { return mTabNames; }
    cTabInfo* TabWithId(int tabId) const;

public slots:
    void setCurrentTabId(int Id);
    void setCurrentIndex(int Index);
    void setCurrentTab(cTabInfo* Tab);
    void setTabNames(const QStringList& TabNames);
    void changeTab(int newIndex);

signals:
    void currentIndexChanged(int currentIndex);
    void currentTabChanged(cTabInfo* currentTab);
    void tabNamesChanged(QStringList tabNames);
    void tabChangeRequest(int newIndex);

private:
    void Apply(int index);

    QQmlObjectListModel<cTabInfo>* mTabs;
    QMap<int, int> mIdIndex;
    int mCurrentIndex;
    eTabControl mControl;
    QStringList mTabNames;
    cTabInfo* mNoneTab;
};
