#pragma once
// The address entries of this machine's IPv4 networks that discovery uses: every valid
// interface's entries with an IPv4 address other than 127.0.0.1. Read from the system at
// each call.
#include <QList>
#include <QNetworkAddressEntry>

QList<QNetworkAddressEntry> LocalIPv4NetworkEntries();
