// The scene hub's cue lists: the current list and its file, the named cue-list files, the
// last loaded name with its dirty flag, the role's part of the list and the choice between
// the cue list and the plain order.
#include "cSceneManagerIntermediate.h"

#include "CuelistFiles.h"
#include "DebugTrace.h"
#include "DiskUtilities.h"
#include "MessageTextField.h"
#include "SceneText.h"
#include "cFileLocations.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

using namespace nSceneNumbers;

QString cSceneManagerIntermediate::CuelistFilePath(const QString& name)
{
    if (name == QLatin1String(CURRENT_CUELIST))
        return cFileLocations::ScenesDirectory() + name;
    return cFileLocations::ScenesDirectory() + name + QLatin1String(CuelistExtension);
}

void cSceneManagerIntermediate::PutWords(cVQNetMessage& message, const UWORD* words, int offset)
{
    for (UWORD i = 0; i < NUMBER_OF_CUES; ++i)
        message.SetDataBufferUWORD(words[i], offset + 2 * i);
}

void cSceneManagerIntermediate::GetWords(const cVQNetMessage& message, UWORD* words, int offset)
{
    for (UWORD i = 0; i < NUMBER_OF_CUES; ++i)
        words[i] = message.GetDataBufferUWORD(offset + 2 * i);
}

bool cSceneManagerIntermediate::TakeName(const cVQNetMessage& message, int offset, int fieldBytes, bool allowCurrent,
                                         std::string& name) const
{
    if (message.GetLength() <= offset)
    {
        DEBUG_ERR("\"%s\": method %d carries no cue list name", GetName(), message.mMethod);
        return false;
    }
    const QByteArray cut = CutUtf8(GetMessageTextField(message, offset, fieldBytes), MAX_NAME_BYTES);
    name.assign(cut.constData(), static_cast<size_t>(cut.size()));
    if (!nCuelistFiles::IsUsableName(name, allowCurrent))
    {
        DEBUG_ERR("\"%s\": cue list name refused (method %d)", GetName(), message.mMethod);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Files

void cSceneManagerIntermediate::ReadCuelistFile(const QString& name, UWORD* target)
{
    UWORD words[NUMBER_OF_CUES];
    if (!nCuelistFiles::ReadCuelist(CuelistFilePath(name), words))
        return; // logged; the list stays as it was
    std::memcpy(target, words, sizeof(words));
    if (target == mCuelist)
        CueListChanged();
}

bool cSceneManagerIntermediate::WriteCuelistFile(const QString& name, const UWORD* words)
{
    return nCuelistFiles::WriteBytes(CuelistFilePath(name), nCuelistFiles::Encode(words, NUMBER_OF_CUES));
}

void cSceneManagerIntermediate::SetCuelist(cVQNetMessage& message)
{
    UWORD words[NUMBER_OF_CUES];
    GetWords(message, words, 0);
    if (!WriteCuelistFile(CURRENT_CUELIST, words))
        return;
    std::memcpy(mCuelist, words, sizeof(words));
    CueListChanged();
    CueListFileStatusChanged(CUE_FILE_CHANGED, CURRENT_CUELIST);
    if (*mLastLoadedCuelistDirty)
        return;
    *mLastLoadedCuelistDirty = 1;
    InformByte(P_LAST_LOADED_DIRTY, 1);
}

// ---------------------------------------------------------------------------------------
// The allowed list and the choice of order

void cSceneManagerIntermediate::CueListChanged()
{
    UWORD next = 0;
    for (UWORD i = 0; i < NUMBER_OF_CUES; ++i)
        if (IsSceneAllowed(mCuelist[i]))
            mAllowedCuelist[next++] = mCuelist[i];
    const bool empty = next == 0;
    while (next < NUMBER_OF_CUES)
        mAllowedCuelist[next++] = NO_SCENE_NUMBER;
    cVQNetMessage inform(CUELIST_BYTES);
    PutWords(inform, mAllowedCuelist, 0);
    Inform(P_ALLOWED_CUELIST, inform.GetDataBuffer(), CUELIST_BYTES);
    if (mCuelistSelected)
    {
        const UWORD index = empty ? NO_INDEX : 0;
        SetCurrentAndGoSceneIndex(index, index, true);
    }
}

void cSceneManagerIntermediate::SetCueListSelected(const cVQNetMessage& message)
{
    const bool selected = message.GetDataBufferUBYTE(0) != 0;
    if (selected == mCuelistSelected)
        return;
    const UWORD oldCurrent = SceneIndexToNumber(mCurrentSceneIndex);
    const UWORD oldGo = SceneIndexToNumber(mGoSceneIndex);
    mCuelistSelected = selected;
    InformOtherObjects(message);
    if (!selected)
    {
        SetCurrentAndGoSceneIndex(oldCurrent == NO_SCENE_NUMBER ? 0 : oldCurrent,
                                  oldGo == NO_SCENE_NUMBER ? 0 : oldGo, true);
        return;
    }
    bool currentPlaced = false;
    bool goPlaced = false;
    bool any = false;
    for (UWORD i = 0; i < NUMBER_OF_CUES && !(currentPlaced && goPlaced); ++i)
    {
        const UWORD scene = mAllowedCuelist[i];
        if (scene == NO_SCENE_NUMBER)
            continue;
        any = true;
        const bool current = !currentPlaced && scene == oldCurrent;
        const bool go = !goPlaced && scene == oldGo;
        if (current && go)
            SetCurrentAndGoSceneIndex(i, i, true);
        else if (current)
            SetCurrentSceneIndex(i, true);
        else if (go)
            SetGoSceneIndex(i, true);
        currentPlaced = currentPlaced || current;
        goPlaced = goPlaced || go;
    }
    if (!any)
        SetCurrentAndGoSceneIndex(NO_INDEX, NO_INDEX, true);
    else if (!currentPlaced && !goPlaced)
        SetCurrentAndGoSceneIndex(0, 0, true);
    else if (!currentPlaced)
        SetCurrentSceneIndex(0, true);
    else if (!goPlaced)
        SetGoSceneIndex(0, true);
}

// ---------------------------------------------------------------------------------------
// Named files

void cSceneManagerIntermediate::BuildCueFileList()
{
    mCueFileNames.clear();
    const QStringList files =
        QDir(cFileLocations::ScenesDirectory())
            .entryList(QStringList() << QStringLiteral("*.cue"), QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files)
    {
        const QString name = file.left(file.size() - 4);
        const QByteArray utf8 = name.toUtf8();
        const std::string text(utf8.constData(), static_cast<size_t>(utf8.size()));
        // A name that no command could address again is not offered.
        if (text.size() > static_cast<size_t>(MAX_NAME_BYTES) || !nCuelistFiles::IsUsableName(text, false))
        {
            DEBUG_DIAG("\"%s\": cue list file %s not listed", GetName(), qPrintable(file));
            continue;
        }
        mCueFileNames.append(name);
    }
    ReSyncCueFileList();
}

void cSceneManagerIntermediate::ReSyncCueFileList()
{
    Inform(P_CUE_FILE_LIST_START, nullptr, 0);
    for (const QString& name : mCueFileNames)
        InformName(P_CUE_FILE_ADDED, name.toUtf8().toStdString());
}

bool cSceneManagerIntermediate::LoadCuelistFile(const std::string& name)
{
    const QString path = CuelistFilePath(QString::fromStdString(name));
    if (!QFileInfo::exists(path))
        return true;
    QByteArray bytes;
    if (!nCuelistFiles::ReadBytes(path, bytes))
        return false;
    UWORD words[NUMBER_OF_CUES];
    nCuelistFiles::Decode(bytes, words, NUMBER_OF_CUES);
    // The cue file's own bytes become the current list's file, written whole.
    if (!nCuelistFiles::WriteBytes(CuelistFilePath(CURRENT_CUELIST), bytes))
        return false;
    std::memcpy(mCuelist, words, sizeof(words));
    CueListChanged();
    SetLastLoadedName(name);
    LastCuelistFileNameChanged(false);
    return true;
}

void cSceneManagerIntermediate::SaveCuelistFile(const std::string& name)
{
    const QString qName = QString::fromStdString(name);
    const bool existed = QFileInfo::exists(CuelistFilePath(qName));
    if (!WriteCuelistFile(qName, mCuelist))
        return;
    SetLastLoadedName(name);
    LastCuelistFileNameChanged(false);
    SyncFS();
    if (existed)
    {
        CueListFileStatusChanged(CUE_FILE_CHANGED, name);
        return;
    }
    mCueFileNames.append(qName);
    InformName(P_CUE_FILE_ADDED, name);
    CueListFileStatusChanged(CUE_FILE_ADDED, name);
}

bool cSceneManagerIntermediate::DeleteCuelistFile(const std::string& name)
{
    const QString qName = QString::fromStdString(name);
    const QString path = CuelistFilePath(qName);
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) && !QFile::remove(path))
    {
        DEBUG_ERR("Unable to delete file %s", qPrintable(path));
        return false;
    }
    if (name == mLastLoadedCuelistName)
    {
        SetLastLoadedName(std::string());
        LastCuelistFileNameChanged(false);
    }
    mCueFileNames.removeAll(qName);
    SyncFS();
    InformName(P_CUE_FILE_DELETED, name);
    return true;
}

void cSceneManagerIntermediate::CuelistFilesRestored(const char* name, bool dirty)
{
    std::string restored = CutUtf8(name ? std::string(name, strnlen(name, NAME_FIELD)) : std::string(), MAX_NAME_BYTES);
    if (!restored.empty() && !nCuelistFiles::IsUsableName(restored, false))
    {
        DEBUG_ERR("\"%s\": restored cue list name refused", GetName());
        restored.clear();
    }
    ReadCuelistFile(CURRENT_CUELIST, mCuelist);
    CueListFileStatusChanged(CUE_FILE_CHANGED, CURRENT_CUELIST);
    BuildCueFileList();
    for (const QString& file : mCueFileNames)
        CueListFileStatusChanged(CUE_FILE_CHANGED, file.toUtf8().toStdString());
    SetLastLoadedName(restored);
    LastCuelistFileNameChanged(dirty);
}

void cSceneManagerIntermediate::SetLastLoadedName(const std::string& name)
{
    const std::string cut = CutUtf8(name, MAX_NAME_BYTES);
    std::memset(mLastLoadedCuelistName, 0, NAME_FIELD);
    std::memcpy(mLastLoadedCuelistName, cut.data(), cut.size());
}

QString cSceneManagerIntermediate::GetLastLoadedCuelistName() const
{
    return QString::fromUtf8(mLastLoadedCuelistName, static_cast<int>(strnlen(mLastLoadedCuelistName, NAME_FIELD)));
}

void cSceneManagerIntermediate::LastCuelistFileNameChanged(bool dirty)
{
    Inform(P_LAST_LOADED_NAME, reinterpret_cast<const UBYTE*>(mLastLoadedCuelistName), NAME_FIELD);
    *mLastLoadedCuelistDirty = dirty ? 1 : 0;
    InformByte(P_LAST_LOADED_DIRTY, *mLastLoadedCuelistDirty);
}

// ---------------------------------------------------------------------------------------
// File events

void cSceneManagerIntermediate::InformOtherObjectsOfCueFileListStatusChanged(eCueFileAction action,
                                                                             const std::string& name)
{
    cVQNetMessage inform(1 + NAME_FIELD);
    inform.SetDataBufferUBYTE(action, 0);
    PutMessageTextField(inform, 1, QString::fromStdString(name), NAME_FIELD);
    Inform(P_CUE_FILE_STATUS, inform.GetDataBuffer(), inform.GetLength());
}

void cSceneManagerIntermediate::CueListFileStatusChanged(eCueFileAction action, const std::string& name)
{
    if (!mRemoteFound)
    {
        InformOtherObjectsOfCueFileListStatusChanged(action, name);
        return;
    }
    switch (action)
    {
    case CUE_FILE_ADDED:
    case CUE_FILE_CHANGED:
        AddCueListToSyncQueue(name, SYNC_TO_REMOTE);
        StartSync();
        return;
    case CUE_FILE_DELETED:
    case CUE_FILE_LOADED: InformOtherObjectsOfCueFileListStatusChanged(action, name); return;
    default: DEBUG_ERR("Unhandled  eCueFileAction %d", static_cast<int>(action)); return;
    }
}
