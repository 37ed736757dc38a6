/*
 * Gives the game one object for what depends on the device, with defaults that a kind of device
 * can override. Callers reach it through Instance, and most of the actions in the base class
 * merely write a log line.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/namespaces.h"

namespace Orvantel {

// What may differ from one kind of device to another.
class BasePlatform {
 public:
  // Creates an AndroidPlatform at the first call and runs Init at every call, so an override of
  // Init must bear being repeated.
  static BasePlatform& Instance();

  // Virtual because `instance` deletes the platform through a pointer to this base.
  virtual ~BasePlatform() = default;

  virtual void Init();
  virtual std::string GetPlatformName() const { return "Android"; }
  virtual void SendMail(std::string_view email, std::string_view subject, std::string_view body);
  virtual void Vibrate();
  virtual void Share(std::string_view url, std::string_view title, std::string_view encodedData);
  virtual void RateUs(const std::string& storeUrl);
  virtual void AddNoti(std::string_view title, std::string_view desc);
  virtual void RemoveNoti();
  virtual std::string GetLanguage() const;
  virtual std::string GetDeviceId() const;

  // A new user id at every call.
  virtual std::string GetUdid() const;

  virtual bool IsNotchScreen() const { return false; }
  virtual float GetBottomNaviHeight() const { return 0; }

 private:
  static inline std::unique_ptr<BasePlatform> instance;
};

class AndroidPlatform final : public BasePlatform {};
class EditorPlatform final : public BasePlatform {};

}  // namespace Orvantel
