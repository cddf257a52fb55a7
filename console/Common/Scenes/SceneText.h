#pragma once
// Texts of scene headers arrive from messages and files written elsewhere: they are cut to
// their field's size without splitting a UTF-8 character, so a cut name still decodes.
//
// Thread rules: pure functions, any thread.
#include <cstddef>
#include <string>

// At most `maxBytes` bytes of `text`; a character that would straddle the limit is dropped whole.
std::string CutUtf8(const std::string& text, size_t maxBytes);

// The text of a fixed field: bytes up to the first NUL within `fieldSize`, cut to `maxBytes`.
std::string TextFromField(const char* field, size_t fieldSize, size_t maxBytes);
