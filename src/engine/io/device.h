#pragma once

#include <string>

namespace tess {

// The machine around the game. As it stands it is one that offers nothing: every service answers false.
class Device {
public:
    virtual ~Device() = default;

    // The application's version.
    virtual std::string getVersion() const;
    // 0 on a network that is paid for by the byte, otherwise 1.
    virtual int getNetType() const { return 1; }

    // Shows a web page in the browser.
    virtual bool openAddress(const std::string& /*url*/) { return false; }

    // Whether the other app started. The outcome of a login arrives in the key-value store.
    virtual bool onClickQQLogin() { return false; }
    virtual bool onClickWXLogin() { return false; }
    virtual bool onClickQQShare() { return false; }
    virtual bool onClickQZoneShare() { return false; }
    virtual bool onClickWXShare() { return false; }
    virtual bool onClickWXShareTimeLine() { return false; }

    // Whether a crash-report service took it.
    virtual bool reportCrash(const std::string& /*message*/, const std::string& /*trace*/) { return false; }
    virtual bool writeCrashLog(const std::string& /*line*/) { return false; }

    // Asks the frame loop to end the application.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

private:
    bool quitting_ = false;
};

// A computer with a browser.
class DesktopDevice : public Device {
public:
    bool openAddress(const std::string& url) override;
};

}  // namespace tess
