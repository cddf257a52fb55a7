#pragma once
// Entry n is the dotted-decimal subnet mask with n leading one bits, "0.0.0.0" to
// "255.255.255.255".
const int NUMBER_OF_SUBNET_MASKS = 33;
extern const char* const SUBNET_MASKS_TO_NETWORK_BITS_ARRAY[NUMBER_OF_SUBNET_MASKS];
