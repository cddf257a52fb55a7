#include "cQtListBoxBackendBase.h"

#include "DebugTrace.h"
#include "QQmlVariantListModel.h"
#include "cQtSignalSlotListBoxDriver.h"

namespace
{
const UBYTE LIST_BOX_READ_INTERVAL = 50;
}

cQtListBoxBackendBase::cQtListBoxBackendBase(const char* name, const QStringList& descriptions,
                                             const QList<UBYTE>& values, QObject* parent)
    : QObject(parent)
    , mDriver(new cQtSignalSlotListBoxDriver(this, name, values, LIST_BOX_READ_INTERVAL))
    , mDescriptions(new QQmlVariantListModel(this))
{
    for (const QString& description : descriptions)
        mDescriptions->append(QVariant(description));
    connect(mDriver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cQtListBoxBackendBase::currentIndexChanged);
    connect(mDriver, &cQtSignalSlotListBoxDriver::ValueChanged, this, &cQtListBoxBackendBase::currentIndexChanged);
}

cQtListBoxBackendBase::~cQtListBoxBackendBase() = default;

int cQtListBoxBackendBase::currentIndex() const
{
    return mDriver->GetCurrentIndex();
}

QString cQtListBoxBackendBase::currentDescription() const
{
    const int index = mDriver->GetCurrentIndex();
    if (index < mDescriptions->count())
        return index < 0 ? QString() : mDescriptions->get(index).toString();
    DEBUG_ERR("List box index out of range");
    return QString();
}

int cQtListBoxBackendBase::value() const
{
    return mDriver->GetIntegerValue();
}

int cQtListBoxBackendBase::count() const
{
    return mDescriptions->count();
}

void cQtListBoxBackendBase::setCurrentIndex(int Index)
{
    mDriver->SetCurrentIndex(Index);
}

void cQtListBoxBackendBase::setValue(UBYTE Value)
{
    mDriver->SetValue(Value);
}

void cQtListBoxBackendBase::Link(const char* name, UWORD parameter, UBYTE remove, UBYTE sync)
{
    mDriver->Link(name, parameter, remove, sync, true);
}

void cQtListBoxBackendBase::AddItem(UBYTE value, const QString& description)
{
    mDriver->AddValue(value);
    mDescriptions->append(QVariant(description));
}

void cQtListBoxBackendBase::AppendItem(const QString& description)
{
    AddItem(static_cast<UBYTE>(mDescriptions->count()), description);
}

void cQtListBoxBackendBase::Clear()
{
    mDriver->ClearValues();
    mDescriptions->clear();
}

void cQtListBoxBackendBase::DestroyDriver()
{
    mDriver->DestroyDriver();
}
