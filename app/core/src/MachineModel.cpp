/*
 * Sets gConvertibleModel from the machine's SKU number, which is read through sysprobe or through
 * a source that a test installs.
 */
#include "core/MachineModel.h"

#include <QString>

#include "core/StartupValues.h"
#include "platform/ForeignRegistry.h"
#include "sysinfo/Sysprobe.h"

namespace {

std::string readSkuFromSysprobe() {
    std::string sku;
    txAuthGetParam(sysprobe::kSkuNumberKey, sku);  // a failed lookup leaves it empty
    return sku;
}

std::function<std::string()> gSkuSource = readSkuFromSysprobe;

}  // namespace

void setSkuNumberSourceForTesting(std::function<std::string()> source) {
    // An empty function puts the sysprobe reading back.
    gSkuSource = source ? std::move(source) : readSkuFromSysprobe;
}

std::string skuNumber() { return gSkuSource(); }

std::string skuModelText(const std::string& sku) {
    // The text after the first "FM_": "X_FM_Y1" gives "Y1", and text with no marker gives empty
    // text.
    const std::size_t marker = sku.find("FM_");
    return marker == std::string::npos ? std::string() : sku.substr(marker + 3);
}

void probeMachineModel() {
    const std::string model = skuModelText(skuNumber());
    // Without that registry group the flag keeps its value; otherwise the flag follows a
    // case-insensitive substring test on the model text.
    if (platform::findRegistryChildGroup(platform::RegistryScope::Machine, QStringLiteral("Brindle")).isEmpty()) return;
    gConvertibleModel = QString::fromStdString(model).toLower().contains(QLatin1String("vorn"));
}
