"""Table rows shared by the drag-tray level generators (not a level itself)."""
from gen_checkpoint_assets import FUNCTION_HEADER, replace_rows


def tool_rows(targets, icon, root, extra=None):
    """One Function.csv row per tool id of `targets` ({id: [end node names]}); icon % (id, "")
    is the normal icon and icon % (id, "_2") the touched one; the first tool gets the tray's
    icon background; extra: {id: extraParam}."""
    rows = []
    first = min(targets)
    for tid in sorted(targets):
        normal, touched = icon % (tid, ""), icon % (tid, "_2")
        rows.append([tid, "Images/ui/common/framework/tool_bg.png" if tid == first else "", normal, touched, normal,
                     1, 0, root, "/".join(targets[tid]), "", "", "0.8", "sound/touch.mp3", "drag",
                     (extra or {}).get(tid, ""), 0])
    return rows


def write_tables(out, table, level_id, rows, steps):
    """The level's tool rows into Function.csv (the placeholder rows of its own id range
    level_id * 100 + 1 .. 99 removed) and its two-column step table."""
    replace_rows(out, "Function.csv", level_id * 100 + 1, level_id * 100 + 99, FUNCTION_HEADER, [])
    ids = [int(r[0]) for r in rows]
    replace_rows(out, "Function.csv", min(ids), max(ids), FUNCTION_HEADER, rows)
    replace_rows(out, table, 1, 99, ["ID", "functionList"],
                 [[step, ",".join(str(t) for t in tools)] for step, tools in steps])
