#pragma once
// Limits typed text to one keyboard character set (and a space) and a maximum length.
#include "nCharSets.h"

#include <QString>
#include <QValidator>

class cCharSetValidator : public QValidator
{
    Q_OBJECT
public:
    cCharSetValidator(nCharSets::eCharSet set, int maxLength, QObject* parent = nullptr);

    void SetMaxLength(int maxLength) { mMaxLength = maxLength; }
    State validate(QString& text, int& position) const override;
    bool IsValid(QString text) const;
    const QString& GetAllowedCharacters() const { return mAllowed; }

private:
    int mMaxLength;
    QString mAllowed;
};
