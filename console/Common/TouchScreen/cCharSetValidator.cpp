#include "cCharSetValidator.h"

#include "cKeyCharSets.h"

cCharSetValidator::cCharSetValidator(nCharSets::eCharSet set, int maxLength, QObject* parent)
    : QValidator(parent)
    , mMaxLength(maxLength)
    , mAllowed(QStringLiteral(" "))
{
    const sCharSet* charSet = cKeyCharSets::GetCharSet(set);
    for (UBYTE row = 0; row < charSet->mRows; ++row)
        for (UBYTE key = 0; key < charSet->mKeysPerRow[row]; ++key)
            for (UBYTE position = 0; position < cKeyCharSets::POSITIONS; ++position)
            {
                const SBYTE character = charSet->GetChar(row, key, position);
                if (character != 0)
                    mAllowed += QChar::fromLatin1(static_cast<char>(character));
            }
}

QValidator::State cCharSetValidator::validate(QString& text, int&) const
{
    if (text.size() > mMaxLength)
        return Invalid;
    if (text.isEmpty())
        return Intermediate;
    for (const QChar character : text)
    {
        if (!mAllowed.contains(character))
            return Invalid;
    }
    return Acceptable;
}

bool cCharSetValidator::IsValid(QString text) const
{
    int position = 0;
    return validate(text, position) == Acceptable;
}
