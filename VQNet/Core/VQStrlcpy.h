#pragma once
// BSD strlcpy / strlcat: copy or append into a buffer of `size` bytes, always
// NUL-terminating when size is not 0, and return the length the result would have had
// (so a return value >= size means the text was cut).
#include <cstddef>
#include <cstring>

#ifndef KT_HAVE_STRLCPY
size_t strlcpy(char* destination, const char* source, size_t size);
size_t strlcat(char* destination, const char* source, size_t size);
#endif
