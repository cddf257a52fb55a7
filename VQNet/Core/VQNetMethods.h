#pragma once
// Method ids of the object network. 1 to 19 are the generic methods every object and the
// registry understand; 256 to 4095 are an object's own commands; from 4096 on, method
// 4096 + n is parameter n.
#include "VQTypes.h"

enum eVQNetMethod : UWORD
{
    M_INVALID_MESSAGE = 0,
    M_REG_TICK = 1,
    M_REPLY_OK = 2,
    M_REPLY_FAIL = 3,
    M_REG_FIND_OBJECT = 4,
    M_TEST_PRINT_REGISTRY = 5,
    M_OBJECT_ADD_TO_INFORM_LIST = 6,
    M_OBJECT_REMOVE_FROM_INFORM_LIST = 7,
    M_OBJECT_ADD_TO_DELETE_LIST = 8,
    M_OBJECT_DELETED = 9,
    M_ALL_SET_CURRENT_STORE = 10,
    M_ALL_GET_CURRENT_STORE = 11,
    M_ALL_COPY_DEFAULT_TO_CURRENT_STORE = 12,
    M_OBJECT_REMOVE_FROM_DELETE_LIST = 13,
    M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED = 14,
    M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE = 15,
    M_REG_TOCK = 16,
    M_TEST_PRINT_MESS_POOLS = 17,
    M_CURRENT_STORE_TRACKING_CHANGES = 18,
    M_ALL_RELATIVE_UPDATE_CURRENT_STORE = 19,
};

const UWORD NUMBER_OF_GENERIC_METHODS = 20;
const UWORD NON_PARAMETER_BASE = 256;
const UWORD PARAMETER_BASE = 4096;

// Connection ids: 0 is this process, 1 to 70 a unit connection, 0xFFFF none.
const UWORD LOCAL_CONNECTION_ID = 0;
const UWORD MAX_CONNECTION_ID = 70;
const UWORD INVALID_CONNECTION_ID = 0xFFFF;
const UWORD INVALID_HANDLE = 0xFFFF;
const UWORD REGISTRY_HANDLE = 0;

// Longest payload a link can frame: the frame adds 12 bytes and its length is a UWORD.
const UWORD MAX_LINK_PAYLOAD_LENGTH = 65523;

// The generic method's name ("M_REG_TICK"), or null outside 0 to 19.
const char* GetGenericMethodName(UWORD method);
