#pragma once
// Where a show lies, and the results of the show file manager's requests, each carried as
// one byte in its replies and informs. The result enumerations are registered with the
// meta-object system so QML and log lines can name them.
#include <QObject>

// 3 has no folder and marks the invalid key; any other unknown value is invalid too.
enum eShowLocation : int
{
    FACTORY_SHOWS = 0,
    USER_SHOWS = 1,
    USB_SHOWS = 2,
    INVALID_SHOW_LOCATION = 3,
    INTERNAL_SHOWS = 4,
};
// Carried by queued signals and variants (the show lists' change signal).
Q_DECLARE_METATYPE(eShowLocation)

namespace nShowManager
{
Q_NAMESPACE

enum eShowArchiveRequestResult : int
{
    ARCHIVE_SUCCESS_RESULT = 0,
    ARCHIVE_NAME_NOT_UNIQUE = 1,
    ARCHIVE_FILE_ERROR = 2,
    ARCHIVE_INVALID_LOCATION = 3,
};
Q_ENUM_NS(eShowArchiveRequestResult)

enum eShowArchiveCompleteResult : int
{
    ARCHIVE_COMPLETE_SUCCESS_RESULT = 0,
    ARCHIVE_COMPLETE_ERROR_RESULT = 1,
};
Q_ENUM_NS(eShowArchiveCompleteResult)

enum eShowRecallRequestResult : int
{
    RECALL_SUCCESS_RESULT = 0,
    RECALL_EXTRACT_FAIL_RESULT = 1,
    RECALL_CORRUPT_SHOW_RESULT = 2,
    RECALL_INVALID_VERSION_RESULT = 3,
    RECALL_SHOW_NOT_FOUND = 4,
    RECALL_LEGACY_VERSION_RESULT = 5,
    RECALL_SHOW_ALREADY_PENDING = 6,
};
Q_ENUM_NS(eShowRecallRequestResult)

enum eShowRecallCompleteResult : int
{
    RECALL_COMPLETE_SUCCESS_RESULT = 0,
    RECALL_COMPLETE_ERROR_RESULT = 1,
};
Q_ENUM_NS(eShowRecallCompleteResult)

enum eShowDeleteResult : int
{
    DELETE_SUCCESS_RESULT = 0,
    DELETE_FILE_ERROR = 1,
    DELETE_SHOW_NOT_FOUND = 2,
};
Q_ENUM_NS(eShowDeleteResult)

enum eShowReNameResult : int
{
    RENAME_SUCCESS_RESULT = 0,
    RENAME_NAME_NOT_UNIQUE = 1,
    RENAME_FILE_ERROR = 2,
    RENAME_SHOW_NOT_FOUND = 3,
};
Q_ENUM_NS(eShowReNameResult)

enum eShowCopyResult : int
{
    COPIED_OK = 0,
    COPY_NAME_NOT_UNIQUE = 1,
    COPY_FILE_ERROR = 2,
    COPY_SHOW_NOT_FOUND = 3,
    COPY_SPACE_INSUFFICIENT = 4,
};
Q_ENUM_NS(eShowCopyResult)
} // namespace nShowManager
