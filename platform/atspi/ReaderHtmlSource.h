#pragma once
// The web pages of browser views on the AT-SPI bus (see AtspiHtmlSource), as the reader process
// reads them: each page it reads is copied here once, with the same handles, and kept until the
// source forgets its pages.
#include "platform/HtmlTreeSource.h"
#include "platform/atspi/AtspiReaderProcess.h"

class ReaderHtmlSource : public HtmlTreeSource {
public:
    explicit ReaderHtmlSource(AtspiReaderProcess& reader) : reader_(reader) { SetBoxesHoldLabels(true); }

    // False when the reader cannot reach the bus, or cannot be started.
    bool Connect() override;
    // No browsers when the reader fails.
    BrowserLookup FindDocument(const BrowserWindow& window, HtmlDocument& document) override;
    void Forget() override;

private:
    AtspiReaderProcess& reader_;
};
