#pragma once
// One call to ask for a link between two parameters of named net objects: queued at once
// with the process's link maker, or filled and handed back for the caller to queue later.
// A path that does not fit the record's 128-character field with its NUL is refused with
// a trace, never cut: a cut path would name another object.
//
// Thread rules: any thread (the link maker guards its own queue).
#include "sParameterLinkingCommand.h"

// Nothing is queued when a path is too long or no link maker exists.
void CreateAssignmentsUtility(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                              UWORD destinationParameter, bool bidirectional, UBYTE remove, UBYTE sync);
// A path that is too long leaves both paths of the record empty; a link maker given that
// record drops it.
sParameterLinkingCommand CreateLinkingCommand(const char* sourcePath, UWORD sourceParameter,
                                              const char* destinationPath, UWORD destinationParameter,
                                              bool bidirectional, UBYTE remove, UBYTE sync);
