#pragma once
// Copies a folder tree (hidden files and links to folders left out). A file that already
// exists in the destination is not overwritten: the copy fails and `error` says where.
#include <QString>

bool CopyFolderTree(const QString& source, const QString& destination, QString& error);
