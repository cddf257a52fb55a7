#pragma once
// Which console screen a form, backend or driver serves.

namespace nTouchScreen
{
enum ePosition : int
{
    Left = 0,
    Right = 1,
    Other = 2, // the editor's own context
};
}
