#include "tminterface/VornakReceived.h"

#include "model/FileKav.h"
#include "tminterface/VornakIF.h"

// A second exchange project in one message replaces the first, as it would the exchange's.
void VornakReceived::StartExchangeProject(const std::string& name) {
    project_ = std::make_unique<CApplicationKav>();
    project_->GetFiles().Add(new CFileKav());
    project_->SetName(name);
}

bool VornakReceived::WantsCommandData() const {
    return VornakStateAccepts(exchange_.GetState(), receivedCommand, readError);
}
