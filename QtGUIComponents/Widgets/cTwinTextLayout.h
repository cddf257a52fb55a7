#pragma once
// Lays two text displays (a value and its units) side by side on a common baseline. The
// layout does not own the displays, only its layout items for them.
//
// Thread rules: GUI thread only.
#include "cUIUtility.h"

#include <QLayout>

class cTextDisplay;
class QWidgetItem;

class cTwinTextLayout : public QLayout
{
    Q_OBJECT

public:
    explicit cTwinTextLayout(QWidget* parent = nullptr);
    ~cTwinTextLayout() override;

    void SetTextDisplays(cTextDisplay* first, cTextDisplay* second, cUIUtility::eAlignment alignment);

    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private slots:
    void FontSizeAdjusterChanged();

private:
    cTextDisplay* mFirst;
    cTextDisplay* mSecond;
    QLayoutItem* mFirstItem;
    QLayoutItem* mSecondItem;
    cUIUtility::eAlignment mAlignment;
};
