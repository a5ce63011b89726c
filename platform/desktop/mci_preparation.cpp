// The worker is a detached thread that owns a share of the preparation, so
// neither a cancel nor the device's destruction has to join it. The queued
// call is posted under the lock that cancel takes, so once cancel returns no
// new call can reach the receiver; one posted just before is either run
// (the receiver sees it is stale) or discarded with the receiver. The call
// holds the preparation too, so its address is never reused while the
// receiver may still compare it.
#include "platform/desktop/mci_preparation.h"

#include <thread>

namespace corvala::platform {

std::shared_ptr<MciPreparation> MciPreparation::start(QObject* receiver, Delivery deliver,
                                                      MciKind kind, std::string path) {
    std::shared_ptr<MciPreparation> preparation(new MciPreparation(receiver));
    std::thread([preparation, deliver = std::move(deliver), kind, path = std::move(path)] {
        hand_over(preparation, prepare_media(kind, path), deliver);
    }).detach();
    return preparation;
}

void MciPreparation::cancel() {
    const std::lock_guard<std::mutex> guard(lock_);
    receiver_ = nullptr;
}

void MciPreparation::hand_over(const std::shared_ptr<MciPreparation>& preparation,
                               std::shared_ptr<MciMedia> media, const Delivery& deliver) {
    {
        const std::lock_guard<std::mutex> guard(preparation->lock_);
        if (preparation->receiver_) {
            QMetaObject::invokeMethod(
                preparation->receiver_,
                [preparation, media, deliver] { deliver(preparation.get(), media); },
                Qt::QueuedConnection);
            return;
        }
    }
    free_media(std::move(media));
}

}  // namespace corvala::platform
