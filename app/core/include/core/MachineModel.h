#pragma once
// Decides once whether this machine is a convertible model: the device software's "Brindle" key
// exists (machine-wide foreign registry) and the SKU model text after "FM_" holds the model word.

#include <functional>
#include <string>

// Sets gConvertibleModel.
void probeMachineModel();

// The machine's SKU number (Sysprobe's "WMICCS_SystemSKUNumber"; empty when unknown).
std::string skuNumber();

// The model part of a SKU number: everything after its first "FM_"; empty without one.
std::string skuModelText(const std::string& sku);

// The SKU number source; Sysprobe's "WMICCS_SystemSKUNumber" by default. Tests inject their own.
void setSkuNumberSourceForTesting(std::function<std::string()> source);
