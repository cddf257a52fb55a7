#pragma once
// The editor's name and version texts, as units and files expect them.
namespace nEditorVersion
{
const char* const APPLICATION_NAME = "Kelvara Tavrenor";
// Exactly 18 characters: the firmware-history file and the version questions rely on it.
const char* const VERSION_TEXT = "V1.12 - Rev. 69019";
} // namespace nEditorVersion
