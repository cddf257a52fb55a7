#include "cEditorContextProperties.h"

const char* const cEditorContextProperties::INHIBIT = "_inhibit";

cEditorContextProperties::cEditorContextProperties()
{
    mProperties.insert(INHIBIT, true);
}

cEditorContextProperties* cEditorContextProperties::Instance()
{
    static cEditorContextProperties instance;
    return &instance;
}

void cEditorContextProperties::SetProperty(const QString& name, const QVariant& value)
{
    mProperties.insert(name, value);
    emit propertyChanged(name, value);
}

QVariant cEditorContextProperties::GetProperty(const QString& name) const
{
    return mProperties.value(name);
}
