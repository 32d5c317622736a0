#pragma once
// Everything the game needs of the windowing system. The Qt shell implements it;
// the tests implement it with a scripted fake.
#include <functional>
#include <string>

namespace markka {

enum class Window { Form1, Form2, Form3, Form4 };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };
enum class Icon { None, Information, Question };

class Platform {
 public:
  virtual ~Platform() = default;

  // Modal; the text may break lines with CR, LF or CR LF.
  virtual Answer messageBox(const std::string& text, const std::string& title, Buttons buttons,
                            Icon icon) = 0;
  // Modal; returns the typed text, or the empty text on Cancel.
  virtual std::string inputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) = 0;
  // Loads a bitmap file into the building picture control `Image1(index)`.
  // On failure the control shows an empty bordered box and false is returned.
  virtual bool loadPicture(int index, const std::string& path) = 0;

  virtual void show(Window window) = 0;  // also brings a shown window to the front
  virtual void hide(Window window) = 0;
  // Starts the repeating one-second timer whose ticks call Peli::timer1Timer.
  virtual void startTimer() = 0;
  // Hides every window, stops the timer and leaves the event loop.
  virtual void endProgram() = 0;
  // Runs the call once the current handler has returned to the event loop.
  virtual void post(std::function<void()> call) = 0;
};

}  // namespace markka
