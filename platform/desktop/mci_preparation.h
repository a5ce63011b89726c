// A file being made ready for a device on a worker thread. The result comes
// back on the device's own thread through a queued call; a device that has
// moved on cancels, and a result that arrives after that is freed without
// anyone waiting for it.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/desktop/mci_media.h"

namespace corvala::platform {

class MciPreparation {
  public:
    // Called on the receiver's thread with the preparation it belongs to and
    // its result (nullptr when the file could not be prepared).
    using Delivery = std::function<void(const MciPreparation*, std::shared_ptr<MciMedia>)>;

    static std::shared_ptr<MciPreparation> start(QObject* receiver, Delivery deliver, MciKind kind,
                                                 std::string path);

    // From here on nothing new is delivered. Never waits for the worker.
    void cancel();

  private:
    explicit MciPreparation(QObject* receiver) : receiver_(receiver) {}
    static void hand_over(const std::shared_ptr<MciPreparation>& preparation,
                          std::shared_ptr<MciMedia> media, const Delivery& deliver);

    std::mutex lock_;
    QObject* receiver_;
};

}  // namespace corvala::platform
