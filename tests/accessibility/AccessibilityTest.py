"""The window as a screen reader reads it: the real window on an X server of its own, with Qt's
accessibility bridge on, read back through the AT-SPI bus by the AT-SPI client library.

Run inside a private D-Bus session (window_accessibility.sh starts one), as
    AccessibilityTest.py BUSCACID BUSCACID_CONSULTA DATA_SET
It checks the names and roles of the controls, types queries through the bus and checks that the
count, the offers and the chosen entry are announced and readable. The expected count, offers and
first line come from buscacid-consulta, which runs the same search on the same data set.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# Every wait ends by this many seconds, and the test fails saying what it waited for.
WAIT_SECONDS = 15
XK_RETURN = 0xFF0D
XK_DOWN = 0xFF54


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Bus:
    """The events that a screen reader would receive, recorded as they arrive."""

    def __init__(self):
        self.events = []
        self.listener = Atspi.EventListener.new(self._record)
        for kind in ("object:state-changed:showing", "object:property-change:accessible-name"):
            self.listener.register(kind)

    def _record(self, event):
        try:
            self.events.append((event.type, event.source.get_role_name(),
                                event.source.get_name(), event.detail1, event.source))
        except GLib.Error:
            # The object went away before it could be read: no screen reader could speak it.
            pass

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait_for(self, what, condition):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            self.pump()
            found = condition()
            if found:
                return found
            if time.monotonic() > deadline:
                raise Failure(f"{what() if callable(what) else what} (waited {WAIT_SECONDS} s)")
            time.sleep(0.02)

    def wait_for_event(self, what, since, matches):
        """Waits for an event after the first since that matches; a failure lists those seen."""
        def seen():
            return f"{what}; seen {[event[:3] for event in self.events[since:]]}"
        return self.wait_for(seen, lambda: next(
            (event for event in self.events[since:] if matches(*event)), None))


def descendants(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def showing(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def find(window, role, name):
    return next((a for a in descendants(window)
                 if a.get_role_name() == role and a.get_name() == name), None)


def labels_of(accessible):
    names = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def press(keyval):
    """A key pressed and released, synthesised through the bus."""
    Atspi.generate_keyboard_event(keyval, None,
                                  Atspi.KeySynthType.PRESSRELEASE | Atspi.KeySynthType.SYM)


def consulta(program, data_set, query):
    """The count, the first result line and the offers that the terminal tool gives for query."""
    run = subprocess.run([program, "--dic", data_set, "--", query], capture_output=True,
                         text=True, timeout=WAIT_SECONDS)
    lines = run.stdout.splitlines()
    check(lines and lines[0].startswith("Qtd: "), f"buscacid-consulta {query}: {run.stdout!r}")
    return int(lines[0][5:]), lines[1:2], run.stderr


def start_x_server():
    """Xvfb on the first free display, which it writes to a pipe once it accepts clients."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "808x575x24",
                               "-nolisten", "tcp"], pass_fds=[write_end],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    display = b""
    deadline = time.monotonic() + WAIT_SECONDS
    with os.fdopen(read_end, "rb") as pipe:
        while not display.endswith(b"\n") and time.monotonic() < deadline:
            chunk = pipe.read(1)
            if not chunk:
                break
            display += chunk
    if not display.endswith(b"\n"):
        server.kill()
        raise Failure("Xvfb did not start")
    return server, ":" + display.decode().strip()


# The controls every user meets, by role and accessible name, as the window starts: an empty
# search box, nothing counted, no entry shown.
CONTROLS = [
    ("combo box", "Pesquisar"),
    ("text", "Pesquisar"),
    ("push button", "Procurar"),
    ("push button", "Dicion\u00e1rio"),
    ("push button", "Sair"),
    ("list", "Lista de resultados"),
    ("label", "Quantidade de entradas"),
    ("label", "C\u00f3digo da entrada"),
    ("text", "Descri\u00e7\u00e3o da entrada"),
]


def check_controls(window):
    for role, name in CONTROLS:
        control = find(window, role, name)
        check(control is not None, f"no {role} named {name!r}")
        check(control.get_description(), f"the {role} {name!r} has no description")
    search_box = find(window, "combo box", "Pesquisar")
    check("Pesquisar:" in labels_of(search_box), "the search box is not labelled by 'Pesquisar:'")
    order = next((a for a in descendants(window)
                  if a.get_role_name() == "combo box" and "Ordem:" in labels_of(a)), None)
    check(order is not None and order.get_name() == "c\u00f3digo" and order.get_description(),
          "the order is not a combo box labelled 'Ordem:' that holds 'c\u00f3digo', described")
    unnamed = [a.get_role_name() for a in descendants(window)
               if showing(a) and a.get_state_set().contains(Atspi.StateType.FOCUSABLE)
               and not a.get_name()]
    check(not unnamed, f"controls without a name: {unnamed}")


def name_of(window, role, prefix):
    return next((a.get_name() for a in descendants(window)
                 if a.get_role_name() == role and a.get_name().startswith(prefix)), None)


def announced(bus, since, what, expected):
    """Waits until the notification shows expected, as a screen reader hears it."""
    bus.wait_for_event(f"{what}: no notification {expected!r}", since,
                       lambda kind, role, name, detail, _: kind == "object:state-changed:showing"
                       and role == "notification" and detail == 1 and name == expected)


def search(bus, window, query):
    line = find(window, "text", "Pesquisar")
    Atspi.EditableText.set_text_contents(line, query)
    bus.wait_for(f"the search box did not take {query!r}",
                 lambda: Atspi.Text.get_text(line, 0, -1) == query)
    since = len(bus.events)
    press(XK_RETURN)
    return since


def run(bus, buscacid, consulta_program, data_set):
    fever_count, fever_first_line, _ = consulta(consulta_program, data_set, "febre")
    _, _, typo_offers = consulta(consulta_program, data_set, "pneumunia")
    offers = [line.split(": ", 1)[1] for line in typo_offers.splitlines()
              if line.startswith("Voc\u00ea quis dizer: ")]
    check(fever_count > 1 and fever_first_line and offers, "the demo data set changed")

    window = bus.wait_for("the window did not appear on the accessibility bus", lambda: next(
        (frame for application in descendants(Atspi.get_desktop(0))
         if application.get_role_name() == "application"
         and application.get_process_id() == buscacid.pid
         for frame in descendants(application) if frame.get_role_name() == "frame"
         and showing(frame) and find(frame, "text", "Pesquisar")), None))
    check_controls(window)

    since = search(bus, window, "febre")
    announced(bus, since, "the count", f"{fever_count} entradas encontradas.")
    count_name = f"Quantidade de entradas: {fever_count}"
    check(name_of(window, "label", "Quantidade de entradas") == count_name,
          f"the count label does not read {count_name!r}")
    check(any(kind == "object:property-change:accessible-name" and role == "label"
              and name == count_name for kind, role, name, _, _ in bus.events[since:]),
          "the count label's name changed without an event")

    since = len(bus.events)
    press(XK_DOWN)
    code, title = fever_first_line[0].split(None, 1)
    announced(bus, since, "the chosen entry", f"Entrada {code} {' '.join(title.split())}.")
    check(name_of(window, "label", "C\u00f3digo da entrada") == f"C\u00f3digo da entrada: {code}",
          "the code label does not read the chosen entry's code")

    since = search(bus, window, "pneumunia")
    announced(bus, since, "the offers",
              "Nenhuma entrada encontrada. Voc\u00ea quis dizer: " + ", ".join(offers) + ".")
    # The links lie over the list, whose children on the bus are its lines: a screen reader meets
    # them as they appear and as Tab reaches them.
    for offer in offers:
        _, _, _, _, link = bus.wait_for_event(
            f"the offer {offer!r} did not appear", since,
            lambda kind, role, name, detail, _: kind == "object:state-changed:showing"
            and role == "push button" and name == offer and detail == 1)
        check(link.get_description(), f"the offer {offer!r} has no description")


def main():
    buscacid_path, consulta_program, data_set = sys.argv[1:4]
    server, display = start_x_server()
    # The AT-SPI bus and its registry, which synthesise the keys, are started on demand by the
    # session bus: they must find the X server in their environment.
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "UpdateActivationEnvironment", GLib.Variant("(a{ss})", ({"DISPLAY": display},)), None,
        Gio.DBusCallFlags.NONE, -1)
    Atspi.init()
    bus = Bus()
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Clean: the user's settings and lists are neither read nor written.
    buscacid = subprocess.Popen([buscacid_path, "--sem-config", data_set], env=environment)
    try:
        run(bus, buscacid, consulta_program, data_set)
    except Failure as failure:
        print(f"window_accessibility: {failure}", file=sys.stderr)
        return 1
    finally:
        for process in (buscacid, server):
            process.terminate()
            try:
                process.wait(timeout=WAIT_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    print("window_accessibility: names, roles and announcements read through the bus")
    return 0


if __name__ == "__main__":
    sys.exit(main())
