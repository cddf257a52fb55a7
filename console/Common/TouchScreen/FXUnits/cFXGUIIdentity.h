#pragma once
// The static knowledge of the FX user interface: which front panel shows which FX program,
// the display names of GUI types, library classes, programs, parameters and sub-types, the
// text tables of the stepped multiband and dynamic-EQ controls, and the scaling that turns
// the fixed 1118 x 382 design of an FX panel into screen pixels. It has no instances.
//
// The records, class names and class-type list are constants that exist from the first
// call on. The three represented-data lists exist only between Init and CleanUp (the UI
// singleton's life) and read null outside it.
//
// Thread rules: GUI thread. The tables are written only by Init and CleanUp.
#include "FXGUITypes.h"
#include "VQFXTypes.h"
#include "sRepresentedData.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class cFXGUIIdentity
{
public:
    cFXGUIIdentity() = delete;

    static const int PANEL_DESIGN_WIDTH = 1118;
    static const int PANEL_DESIGN_HEIGHT = 382;
    static const UBYTE NUMBER_OF_FX_CLASS_TYPES = 15;
    static const UBYTE EMPTY_RACK_CLASS_TYPE_INDEX = 14;
    static const UBYTE NUMBER_OF_MBC_TYPES = 6;
    static const UWORD DYN_EQ4_WIDTH_COUNT = 33;
    static const UWORD MBC_RATIO_COUNT = 53;

    // The GUI type record of a program; programs without a panel of their own (0, 1, 25,
    // 26, 28 and anything unknown) give the empty rack.
    static sFXUnitType GetSFXUnitType(eVQFXProgramType program);
    // A value outside 1 to 21 gives the empty rack's record.
    static sFXUnitType GetSFXUnitType(eFXUnitType type);

    // The 20 library class names a GUI type can be filed under.
    static const QStringList& GetFXClassNames();
    // The 15 class types in the order of their index (also the library form's list).
    static const sFXClassType& GetFXClassType(UBYTE index);
    // The index of a class name in the class-type list, compared whole and case-sensitively;
    // a name that is not listed counts as the empty rack (14).
    static UBYTE GetFXClassTypeIndex(const QString& className);

    // At most the first 19 characters of the program's name.
    static QString GetNameAsQString(eVQFXProgramType program);
    // At most the first 12 characters of the parameter type's name.
    static QString GetParameterTypeNameAsQString(eVQFXParameterType type);
    // "Unhandled SubParam" outside 0 to 58.
    static const char* GetParameterSubTypeName(eVQFXParameterSubType subType);
    // The technical name of a parameter.
    static QString GetParameterNameAsQString(const sVQFXCCParameter& parameter);
    // The label a front panel shows; "NYI" after a trace for a combination no panel uses.
    static QString GetUIParameterNameAsQString(eVQFXProgramType program, const sVQFXCCParameter& parameter);
    static bool IsUIParameterValueVisible(const sVQFXCCParameter& parameter);

    // Entry 0 to 5 of the multiband type table; a larger index is traced and gives an
    // entry of value 0 and no name.
    static sMBCTypeEntry GetMBCType(UBYTE index);
    static QString GetMBCSlopeName(eMBCompSlopeMode mode);

    static const sRepresentedData* GetMBCRatioRepresentedData() { return sMBCRatio; }
    static const sRepresentedData* GetDynEQ4WidthRepresentedData() { return sDynEQ4Width; }
    static const sRepresentedData* GetDynEQ4ShelfWidthRepresentedData() { return sDynEQ4ShelfWidth; }

    // Builds the represented-data lists (again, without leaking, when called twice).
    static void Init();
    // Frees the represented-data lists; their getters read null afterwards.
    static void CleanUp();

    // A rectangle of the 1118 x 382 panel design in screen pixels: the design is stretched
    // or squeezed by inserting or dropping evenly spaced pixel columns and rows, so that
    // neighbouring controls keep touching at every scaling factor.
    static QRect GetResizedRect(int x, int y, int width, int height);
    // The same for a rectangle laid out for the smaller sibling panel design.
    static QRect FXtKoraUpscale(int x, int y, int width, int height);
    // The panel's size on screen.
    static QSize GetFXSize();

private:
    static sRepresentedData* sMBCRatio;
    static sRepresentedData* sDynEQ4Width;
    static sRepresentedData* sDynEQ4ShelfWidth;
};
