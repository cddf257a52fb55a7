#include "FuzzSupport.h"

#include "DebugTrace.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Bad input is refused with a logged error on nearly every run: keep the fuzzer's output
// to its own reports.
class cSilentTraceSink : public cTraceEventSink
{
public:
    void ReportErrorEvent(const char*) override {}
    void ReportNotification(const char*) override {}
    void ReportHistory(const char*) override {}
    void ReportEvent(const char*) override {}
};

std::string gFolder;

void RemoveFolder()
{
    if (!gFolder.empty())
        QDir(QString::fromStdString(gFolder)).removeRecursively();
}

void SetFolderVariable(const char* name, const std::string& path)
{
    QDir().mkpath(QString::fromStdString(path));
    setenv(name, path.c_str(), 1);
}
} // namespace

void StartFuzzEnvironment(int* argc, char*** argv)
{
    const char* base = getenv("TMPDIR");
    const std::string pattern = std::string(base && *base ? base : "/tmp") + "/kt-fuzz-XXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    if (!mkdtemp(path.data()))
        FuzzFail("cannot create the temporary folder");
    gFolder = path.data();
    atexit(RemoveFolder);

    const std::string home = gFolder + "/home";
    SetFolderVariable("HOME", home);
    SetFolderVariable("XDG_CONFIG_HOME", home + "/.config");
    SetFolderVariable("XDG_DATA_HOME", home + "/.local/share");
    SetFolderVariable("XDG_CACHE_HOME", home + "/.cache");
    SetFolderVariable("XDG_RUNTIME_DIR", home + "/runtime");
    SetFolderVariable("KT_APP_SUPPORT_DIR", home + "/ApplicationSupport");
    QFile::setPermissions(QString::fromStdString(home + "/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("TZ", "UTC", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    static cSilentTraceSink sink;
    SetTraceEventSink(&sink);
    static QCoreApplication application(*argc, *argv);
}

QString FuzzFolder()
{
    return QString::fromStdString(gFolder);
}

void FuzzFail(const char* text)
{
    fprintf(stderr, "FUZZ INVARIANT FAILED: %s\n", text);
    abort();
}

cVQNetMessage PayloadMessage(const std::vector<uint8_t>& bytes)
{
    const UWORD length = static_cast<UWORD>(bytes.size() < 0xFFFF ? bytes.size() : 0xFFFF);
    cVQNetMessage message(length);
    for (UWORD i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(bytes[i], i);
    return message;
}

uint8_t cFuzzInput::Byte()
{
    return mPosition < mSize ? mData[mPosition++] : 0;
}

uint16_t cFuzzInput::Word()
{
    const uint16_t high = Byte();
    return static_cast<uint16_t>((high << 8) | Byte());
}

std::vector<uint8_t> cFuzzInput::Bytes(size_t count)
{
    const size_t taken = count < Remaining() ? count : Remaining();
    std::vector<uint8_t> bytes(mData + mPosition, mData + mPosition + taken);
    mPosition += taken;
    return bytes;
}
