#pragma once
// Every QML and meta-type registration of the touch-screen interface, in registration
// order, as data. The registration itself binds a row to its class only where the class
// exists; a row without a class is skipped.
enum class eRegistrationKind
{
    SINGLETON,
    CREATABLE,
    UNCREATABLE,
    ENUMERATION,
    META_TYPE,
};

struct sTypeRegistration
{
    eRegistrationKind mKind;
    const char* mUri;       // null for a meta-type name; version 1.0 always
    const char* mName;      // QML name, or the meta-type name
    const char* mClassName; // null for a meta-type name
    const char* mMessage;   // uncreatable types and enumeration holders only
};

const sTypeRegistration* TouchScreenTypeTable();
int TouchScreenTypeTableSize();
