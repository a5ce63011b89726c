// The multimedia control: a device driven by its properties. DeviceType
// "Sequencer" plays MIDI files (plain or RIFF-wrapped) through the mixer's
// music stream, "WaveAudio" plays WAV files on a mixer channel, so one of
// each can sound at once. "Play" never blocks. Mode is 526 while a file
// plays and 525 (stopped) otherwise, also after a file that could not be
// opened or played, so a bad file never leaves a device busy for good.
// While a file is open the device raises its status event periodically on
// the program's own thread.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/desktop/mci_media.h"
#include "platform/desktop/mci_preparation.h"

namespace corvala::platform {

inline constexpr std::int32_t mci_mode_stopped = 525;
inline constexpr std::int32_t mci_mode_playing = 526;

// What callers drive; tests of callers substitute a recording control.
class MciControl {
  public:
    virtual ~MciControl() = default;
    virtual void set_device_type(std::string_view type) = 0;
    virtual void set_file_name(std::string_view path) = 0;
    virtual void set_notify(bool notify) = 0;
    virtual void set_wait(bool wait) = 0;
    virtual void set_shareable(bool shareable) = 0;
    // "Close", "Open" or "Play"; any other command is ignored.
    virtual void set_command(std::string_view command) = 0;
    virtual std::int32_t mode() const = 0;
};

// Closes whatever the control had open, sets the three flags every opening
// needs (notify, no wait, not shareable) and opens the file; "Play" is the
// caller's next step.
void open_file(MciControl& control, std::string_view device_type, std::string_view path);

class MciDevice : public QObject, public MciControl {
    Q_OBJECT
  public:
    static constexpr int status_interval_ms = 250;

    explicit MciDevice(QObject* parent = nullptr);
    ~MciDevice() override;

    void set_device_type(std::string_view type) override;
    void set_file_name(std::string_view path) override;
    void set_notify(bool notify) override { notify_ = notify; }
    void set_wait(bool wait) override { wait_ = wait; }
    void set_shareable(bool shareable) override { shareable_ = shareable; }
    void set_command(std::string_view command) override;
    std::int32_t mode() const override;

    const std::string& device_type() const { return device_type_; }
    const std::string& file_name() const { return file_name_; }
    bool notify() const { return notify_; }
    bool wait() const { return wait_; }
    bool shareable() const { return shareable_; }

  signals:
    void status_update();

  private:
    void open();
    void play();
    void start();
    void close();
    // Takes the prepared file and starts it when "Play" was given; a result
    // for an earlier opening is dropped.
    void take_prepared(const MciPreparation* from, std::shared_ptr<MciMedia> media);

    std::string device_type_;
    std::string file_name_;
    bool notify_ = false;
    bool wait_ = true;
    bool shareable_ = false;
    std::shared_ptr<MciPreparation> preparing_;
    bool play_requested_ = false;
    MciKind kind_ = MciKind::Sound;
    std::shared_ptr<MciMedia> media_;
    int channel_ = -1;
    bool started_ = false;
    QTimer status_timer_;
};

}  // namespace corvala::platform
