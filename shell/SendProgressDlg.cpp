/*
 * Turns the byte counts of the latest OnReport into the dialog's caption, text and bar, all in
 * whole kilobytes rounded down.
 */
#include "shell/SendProgressDlg.h"

#include <algorithm>
#include <climits>

#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kSaveSendCaption = 47101;
constexpr int kSendingProgress = 49958;

// Capped at INT_MAX - 1 so that GetRange's + 1 cannot overflow int; 3000 bytes give 2.
int Kilobytes(std::uint64_t bytes) { return static_cast<int>(std::min<std::uint64_t>(bytes / 1024, INT_MAX - 1)); }

}  // namespace

std::string CSendProgressDlg::GetTitle() const { return LoadMessage(kSaveSendCaption); }

std::string CSendProgressDlg::GetText() const {
    return FormatMessageId(kSendingProgress, Kilobytes(acknowledged_), Kilobytes(total_));
}

int CSendProgressDlg::GetRange() const { return Kilobytes(total_) + 1; }

// Clamped to the total in case more is reported acknowledged than the total holds.
int CSendProgressDlg::GetPosition() const { return std::min(Kilobytes(acknowledged_), Kilobytes(total_)); }

void CSendProgressDlg::OnReport(std::uint64_t acknowledged, std::uint64_t total) {
    acknowledged_ = acknowledged;
    total_ = total;
}
