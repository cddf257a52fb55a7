#pragma once
// The byte layout of a scene on a device (scene files, show files): scene version 1; the
// header part (version 1, name padded to 20, description padded to 300, crossfade time,
// four flags, sentinel 59); the scene's recall filter; the data part (version 1, length as
// a big-endian 32-bit number, the entries, sentinel 73).
//
// The readers never trust the device: a length of 450,000 or more, entries that do not fill
// the data exactly or a short file give empty data and a log, never a read past a buffer.
// Each Read function says whether the part was read cleanly; the operators drop that.
//
// Thread rules: free functions, any thread, one device per thread.
#include "cScene.h"

class QIODevice;

namespace nSceneStream
{
const UBYTE SCENE_VERSION = 1;
const UBYTE HEADER_VERSION = 1;
const UBYTE HEADER_SENTINEL = 59;
const UBYTE DATA_VERSION = 1;
const UBYTE DATA_SENTINEL = 73;
// Header block after the header version: 20 + 300 + 2 + 4 flags, then the sentinel.
const int HEADER_BLOCK_LENGTH = 326;

bool WriteHeader(QIODevice& device, const cSceneHeader& header);
bool WriteData(QIODevice& device, const cSceneData& data);
bool WriteScene(QIODevice& device, cScene& scene);

bool ReadHeader(QIODevice& device, cSceneHeader& header);
bool ReadData(QIODevice& device, cSceneData& data);
enum eDataResult
{
    DATA_READ = 0,
    DATA_BAD_SENTINEL = 1, // everything read but the end marker
    DATA_BAD = 2,          // bad version, oversized, short or malformed
};
// Bad data is always emptied.
eDataResult ReadDataPart(QIODevice& device, cSceneData& data);
// A scene that fails to read is reset, except that a wrong data sentinel leaves the header
// as stored with empty data.
bool ReadScene(QIODevice& device, cScene& scene);
} // namespace nSceneStream

QIODevice& operator<<(QIODevice& device, const cSceneHeader& header);
QIODevice& operator>>(QIODevice& device, cSceneHeader& header);
QIODevice& operator<<(QIODevice& device, const cSceneData& data);
QIODevice& operator>>(QIODevice& device, cSceneData& data);
QIODevice& operator<<(QIODevice& device, cScene& scene);
QIODevice& operator>>(QIODevice& device, cScene& scene);
