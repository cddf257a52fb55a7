#include "cHelpItemBackend.h"

#include "cUserInterfaceDialog.h"

cHelpItemBackend::cHelpItemBackend(cUserInterfaceDialog* dialog)
    : QObject(dialog)
    , mDialog(dialog)
{
}

void cHelpItemBackend::addHelpTag(QString HelpTag)
{
    if (HelpTag.isEmpty() || mTags.contains(HelpTag))
        return;
    mTags.append(HelpTag);
    UpdateBubbles();
}

void cHelpItemBackend::removeHelpTag(QString HelpTag)
{
    if (HelpTag.isEmpty() || !mTags.contains(HelpTag))
        return;
    mTags.removeAll(HelpTag);
    UpdateBubbles();
}

void cHelpItemBackend::setHelpTag(QString)
{
}

void cHelpItemBackend::ClearHelpTagList()
{
    mTags.clear();
    UpdateBubbles();
}

void cHelpItemBackend::UpdateBubbles()
{
    if (mDialog)
        mDialog->UpdateHelpBubbles();
}
