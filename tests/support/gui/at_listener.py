"""An assistive technology as far as the toolkit can tell: it follows every event of the programs
on the accessibility bus, so that their toolkit reports each change of its widgets as on a user's
desktop. Prints "listening" once registered; runs until it is ended."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

listener = Atspi.EventListener.new(lambda event: None)
for kind in ("object:", "window:", "focus:"):
    listener.register(kind)
print("listening", flush=True)
Atspi.event_main()
