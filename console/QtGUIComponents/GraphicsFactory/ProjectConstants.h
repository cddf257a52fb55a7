#pragma once
// Constants the graphics factory and the project utilities share, made before main runs.
//
// Thread rules: constants; any thread.
namespace nProjectConstants
{
// The family every named text style is built from.
constexpr const char* BASE_FONT_FAMILY = "Arial";

// The main-channel labels of the main-mix formats; shown untranslated.
constexpr const char* MAIN_LABEL_LR = "LR";
constexpr const char* MAIN_LABEL_L = "L";
constexpr const char* MAIN_LABEL_R = "R";
constexpr const char* MAIN_LABEL_M = "M";
constexpr const char* MAIN_LABEL_MSUM = "Msum";
constexpr const char* MAIN_LABEL_C = "C";
constexpr const char* MAIN_LABEL_LFE = "LFE";
constexpr const char* MAIN_LABEL_SLR = "sLR";
constexpr const char* MAIN_LABEL_SL = "sL";
constexpr const char* MAIN_LABEL_SR = "sR";
} // namespace nProjectConstants
