#include "cTabModel.h"

cTabModel::cTabModel(QObject* parent)
    : cTabModel(AutomaticControl, NO_NONE_TAB, parent)
{
}

cTabModel::cTabModel(eTabControl control, int noneTabId, QObject* parent)
    : QObject(parent)
    , mTabs(new QQmlObjectListModel<cTabInfo>(this))
    , mCurrentIndex(0)
    , mControl(control)
    , mNoneTab(nullptr)
{
    if (noneTabId != NO_NONE_TAB)
    {
        mNoneTab = new cTabInfo(QStringLiteral("None"), noneTabId, true, false, QVariant());
        mTabs->append(mNoneTab);
        mIdIndex.insert(noneTabId, 0);
    }
}

void cTabModel::appendTab(cTabInfo* tab)
{
    if (!tab)
        return;
    mIdIndex.insert(tab->GetTabId(), mTabs->count());
    mTabs->append(tab);
}

void cTabModel::appendTab(const QString& name)
{
    const int n = mTabs->count();
    mIdIndex.insert(n, n);
    mTabs->append(new cTabInfo(name, n, true, true, QVariant()));
}

void cTabModel::insertTab(int position, cTabInfo* tab)
{
    if (!tab)
        return;
    mIdIndex.insert(tab->GetTabId(), position);
    mTabs->insert(position, tab);
}

void cTabModel::removeTab(cTabInfo* tab)
{
    if (!tab)
        return;
    mIdIndex.remove(tab->GetTabId());
    mTabs->remove(tab);
}

void cTabModel::moveTab(int from, int to)
{
    // The list model's move takes the row before which the tab lands.
    mTabs->move(from, to > from ? to + 1 : to);
    mIdIndex.clear();
    for (int position = 0; position < mTabs->count(); ++position)
        mIdIndex.insert(mTabs->at(position)->GetTabId(), position);
}

int cTabModel::indexOf(cTabInfo* tab) const
{
    return mTabs->indexOf(tab);
}

int cTabModel::indexOf(int tabId) const
{
    return mIdIndex.value(tabId, -1);
}

cTabInfo* cTabModel::GetCurrentTab() const
{
    return (mCurrentIndex >= 0 && mCurrentIndex < mTabs->count()) ? mTabs->at(mCurrentIndex) : nullptr;
}

cTabInfo* cTabModel::TabWithId(int tabId) const
{
    for (int position = 0; position < mTabs->count(); ++position)
    {
        if (mTabs->at(position)->GetTabId() == tabId)
            return mTabs->at(position);
    }
    return nullptr;
}

void cTabModel::setCurrentTabId(int Id)
{
    setCurrentIndex(indexOf(Id));
}

void cTabModel::setCurrentTab(cTabInfo* Tab)
{
    setCurrentIndex(indexOf(Tab));
}

void cTabModel::setCurrentIndex(int Index)
{
    if (Index == mCurrentIndex)
    {
        // Selecting the current tab again switches to the hidden none tab.
        if (mNoneTab)
            Apply(mTabs->indexOf(mNoneTab));
        return;
    }
    if (mControl == ManualControl)
    {
        emit tabChangeRequest(Index);
        return;
    }
    Apply(Index);
}

void cTabModel::changeTab(int newIndex)
{
    Apply(newIndex);
}

void cTabModel::Apply(int index)
{
    mCurrentIndex = index;
    emit currentIndexChanged(index);
    emit currentTabChanged(GetCurrentTab());
}

void cTabModel::setTabNames(const QStringList& TabNames)
{
    if (TabNames == mTabNames)
        return;
    mTabNames = TabNames;
    // Clearing drops the none tab too: named rows have no hidden tab.
    mTabs->clear();
    mNoneTab = nullptr;
    for (int position = 0; position < TabNames.size(); ++position)
        mTabs->append(new cTabInfo(TabNames.at(position), position, true, true, QVariant()));
    emit tabNamesChanged(TabNames);
}
