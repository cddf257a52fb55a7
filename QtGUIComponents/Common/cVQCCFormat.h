#pragma once
// Turns a 16-bit parameter word into the value text and units text that screens, widgets
// and QML show. A format is a type, a number of decimal places and a flag that drops the
// blank between value and units; the conversion itself is the static InterpretValue, so
// any code can format a word without an object. A derived format (value type
// DERIVED_TYPE) overrides the virtual InterpretValue; interpretValue and interpretUnits go
// through it, so QML gets the derived text too.
//
// Thread rules: a format never changes after construction; every operation is const and
// reentrant, so formats are shared freely between threads. Unit texts are translated, so
// conversions that must follow a language change run on the GUI thread.
#include "VQTypes.h"
#include "cValueUnitStrings.h"

#include <QObject>
#include <QString>

class cVQCCFormat : public QObject
{
    Q_OBJECT
    Q_PROPERTY(eVQCCType vqCCType READ GetType CONSTANT)
    Q_PROPERTY(eVQCCTypeDecimalPlaces decimalPlaces READ GetDecimalPlaces CONSTANT)
    Q_PROPERTY(bool compressUnits READ GetCompressUnits CONSTANT)

public:
    enum eVQCCType : int
    {
        NO_UNITS = 0,
        GAIN_OFFSET_DB = 1,
        PADDED_GAIN_OFFSET_DB = 2,
        GAIN_OFFSET_DB_FORCE_ZERO = 3,
        GAIN_OFFSET_DB_NO_UNITS = 4,
        GAIN_OFFSET_DB_SUB_40 = 5,
        TIME_SEC = 6,
        TIME_SEC_INVERTED = 7,
        TIME_SEC_DOUBLED = 8,
        FREQ_HZ = 9,
        FREQ_HZ_COMPACT = 10,
        DELAY_TIME_SAMPLES = 11,
        TEMP_C = 12,
        TEMP_F = 13,
        DOUBLED_VALUE = 14,
        DONT_INTERPRET = 15,
        TIME_8_DOT_8_SECONDS = 16,
        RAW_DIVIDED_10 = 17,
        RAW_DIVIDED_100 = 18,
        RAW_DIVIDED_1000 = 19,
        RAW_DIVIDED_10000 = 20,
        RAW_PLUS_1 = 21,
        RAW_OFFSET = 22,
        RAW_OFFSET_DIVIDED_10 = 23,
        RAW_OFFSET_DIVIDED_100 = 24,
        RAW_HEX = 25,
        RAW_HEX_SHIFTED_1 = 26,
        DERIVED_TYPE = 27,
        PERCENTAGE = 28,
    };
    Q_ENUM(eVQCCType)

    enum eVQCCTypeDecimalPlaces : int
    {
        NO_DECIMAL_PLACES = 0,
        ONE_DECIMAL_PLACE = 1,
        TWO_DECIMAL_PLACES = 2,
        THREE_DECIMAL_PLACES = 3,
        FOUR_DECIMAL_PLACES = 4,
    };
    Q_ENUM(eVQCCTypeDecimalPlaces)

    cVQCCFormat(eVQCCType type, eVQCCTypeDecimalPlaces decimalPlaces, bool compressUnits = false,
                QObject* parent = nullptr);
    ~cVQCCFormat() override = default;

    // The conversion by the rules of each value type. The exponent is read only by
    // PADDED_GAIN_OFFSET_DB. A type outside the list shows the plain decimal word.
    static cValueUnitStrings InterpretValue(UWORD value, double exponent, eVQCCType type,
                                            eVQCCTypeDecimalPlaces decimalPlaces, bool compressUnits);

    // The static conversion with this format's own settings; derived formats override it.
    virtual cValueUnitStrings InterpretValue(UWORD value, double exponent) const;
    // The static conversion with the given type and this format's places and flag.
    virtual QString interpretValue(UWORD value, double exponent, eVQCCType type) const;
    virtual QString interpretUnits(UWORD value, double exponent, eVQCCType type) const;
    // The texts of the virtual conversion, for QML.
    Q_INVOKABLE virtual QString interpretValue(UWORD Value, double Exponent) const;
    Q_INVOKABLE virtual QString interpretUnits(UWORD Value, double Exponent) const;

    eVQCCType GetType() const { return mType; }
    eVQCCTypeDecimalPlaces GetDecimalPlaces() const { return mDecimalPlaces; }
    bool GetCompressUnits() const { return mCompressUnits; }

private:
    eVQCCType mType;
    eVQCCTypeDecimalPlaces mDecimalPlaces;
    bool mCompressUnits;
};

// The shared ready-made formats: one object each for the whole program, built before
// main and destroyed at exit. Controls point at them and compare them by address.
inline const cVQCCFormat FORMAT_NO_UNITS(cVQCCFormat::NO_UNITS, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_RAW_PLUS_1(cVQCCFormat::RAW_PLUS_1, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_DONT_INTERPRET(cVQCCFormat::DONT_INTERPRET, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_GAIN_OFFSET_DB_1DP(cVQCCFormat::GAIN_OFFSET_DB, cVQCCFormat::ONE_DECIMAL_PLACE);
inline const cVQCCFormat FORMAT_GAIN_OFFSET_DB_2DP(cVQCCFormat::GAIN_OFFSET_DB, cVQCCFormat::TWO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_PADDED_GAIN_OFFSET_DB(cVQCCFormat::PADDED_GAIN_OFFSET_DB,
                                                      cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_GAIN_OFFSET_DB_FORCE_ZERO_1DP(cVQCCFormat::GAIN_OFFSET_DB_FORCE_ZERO,
                                                              cVQCCFormat::ONE_DECIMAL_PLACE);
inline const cVQCCFormat FORMAT_GAIN_OFFSET_DB_NO_UNITS_1DP(cVQCCFormat::GAIN_OFFSET_DB_NO_UNITS,
                                                            cVQCCFormat::ONE_DECIMAL_PLACE);
inline const cVQCCFormat FORMAT_GAIN_OFFSET_DB_1DP_COMPACT_UNITS(cVQCCFormat::GAIN_OFFSET_DB,
                                                                 cVQCCFormat::ONE_DECIMAL_PLACE, true);
inline const cVQCCFormat FORMAT_GAIN_OFFSET_DB_SUB_40_1DP(cVQCCFormat::GAIN_OFFSET_DB_SUB_40,
                                                          cVQCCFormat::ONE_DECIMAL_PLACE);
inline const cVQCCFormat FORMAT_TIME_SEC(cVQCCFormat::TIME_SEC, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_TIME_SEC_INVERTED(cVQCCFormat::TIME_SEC_INVERTED, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_TIME_SEC_DOUBLED(cVQCCFormat::TIME_SEC_DOUBLED, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_FREQ_HZ(cVQCCFormat::FREQ_HZ, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_FREQ_HZ_COMPACT(cVQCCFormat::FREQ_HZ_COMPACT, cVQCCFormat::NO_DECIMAL_PLACES, true);
inline const cVQCCFormat FORMAT_DELAY_TIME_SAMPLES(cVQCCFormat::DELAY_TIME_SAMPLES, cVQCCFormat::TWO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_TEMP_C(cVQCCFormat::TEMP_C, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_TEMP_F(cVQCCFormat::TEMP_F, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_DOUBLED_VALUE(cVQCCFormat::DOUBLED_VALUE, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_TIME_8_DOT_8_SECONDS_1DP(cVQCCFormat::TIME_8_DOT_8_SECONDS,
                                                         cVQCCFormat::ONE_DECIMAL_PLACE);
inline const cVQCCFormat FORMAT_RAW_DIVIDED_10(cVQCCFormat::RAW_DIVIDED_10, cVQCCFormat::ONE_DECIMAL_PLACE);
inline const cVQCCFormat FORMAT_RAW_DIVIDED_100(cVQCCFormat::RAW_DIVIDED_100, cVQCCFormat::TWO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_RAW_DIVIDED_1000(cVQCCFormat::RAW_DIVIDED_1000, cVQCCFormat::THREE_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_RAW_DIVIDED_10000(cVQCCFormat::RAW_DIVIDED_10000, cVQCCFormat::FOUR_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_RAW_OFFSET(cVQCCFormat::RAW_OFFSET, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_RAW_OFFSET_DIVIDED_10(cVQCCFormat::RAW_OFFSET_DIVIDED_10,
                                                      cVQCCFormat::ONE_DECIMAL_PLACE);
inline const cVQCCFormat FORMAT_RAW_OFFSET_DIVIDED_100(cVQCCFormat::RAW_OFFSET_DIVIDED_100,
                                                       cVQCCFormat::TWO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_RAW_HEX(cVQCCFormat::RAW_HEX, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_RAW_HEX_SHIFTED_1(cVQCCFormat::RAW_HEX_SHIFTED_1, cVQCCFormat::NO_DECIMAL_PLACES);
inline const cVQCCFormat FORMAT_PERCENTAGE(cVQCCFormat::PERCENTAGE, cVQCCFormat::NO_DECIMAL_PLACES);
