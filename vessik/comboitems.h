#pragma once

#include <core/device/portentries.h>

#include <QComboBox>
#include <QStringList>

inline QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The port list's entries, each with the port name its item carries.
inline QList<PortEntry> portEntriesOf(const QComboBox* box) {
    QList<PortEntry> entries;
    for (int i = 0; i < box->count(); ++i)
        entries << PortEntry{box->itemText(i), box->itemData(i).toString()};
    return entries;
}
