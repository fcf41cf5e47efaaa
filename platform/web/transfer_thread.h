#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/web/transfer_order.h"
#include "platform/web/web_request.h"

namespace zephrane {

// Runs transfers on a thread of their own, where neither a handshake nor reading the system's certificates
// can hold up a frame.
class TransferThread {
 public:
  explicit TransferThread(std::chrono::milliseconds closingTime);
  ~TransferThread();  // waits for POSTs, for the closing time at most

  // Gives the number under which the reply will appear.
  int Start(TransferOrder order);

  std::map<int, WebReply> TakeReplies();
  WebReply AwaitReply(int number);
  void WaitForAnyReply(std::chrono::milliseconds limit);

 private:
  void Run();
  void Publish(int number, WebReply reply);

  const std::chrono::milliseconds closingTime;
  int lastNumber = 0;

  std::mutex mutex;  // guards the four fields below it
  std::map<int, TransferOrder> orders;
  std::map<int, WebReply> replies;
  std::optional<std::chrono::steady_clock::time_point> closingDeadline;
  std::function<void()> wake;  // set while the thread has a loop to wake

  std::condition_variable replied;
  std::thread thread;
};

}  // namespace zephrane
