"""Generates the model libraries' networks: demo (hand-set weights that find the demo figure),
baked (constant outputs for tests) and shaped (realistic size, for the benchmarks).

Each network is written as <name>.onnxtxt (ONNX protobuf text, initializers external) and
<name>.bin (the weights blob).  Usage: make_networks.py <DemoFigure.h> <output folder>
"""
import math
import os
import re
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from netlib import Graph, save  # noqa: E402

# --- the demo figure contract ---------------------------------------------------------------


def read_figure(path):
    text = open(path).read()
    colours = {m[0]: np.array([int(m[1]), int(m[2]), int(m[3])], np.float32)
               for m in re.findall(r"Rgb\s+k(\w+)\{(\d+),\s*(\d+),\s*(\d+)\}", text)}
    sizes = {m[0]: float(m[1]) for m in re.findall(r"float\s+k(\w+)\s*=\s*(-?[\d.]+)f", text)}
    return colours, sizes


# --- building blocks --------------------------------------------------------------------------


class Net(Graph):
    def __init__(self, name, size):
        super().__init__(name)
        self.size = size
        n = size
        self.umap = np.tile(np.arange(n, dtype=np.float32), (n, 1)).reshape(1, 1, n, n)
        self.vmap = self.umap.transpose(0, 1, 3, 2).copy()

    def colour_match(self, x, colours, tolerances, scale, offset):
        """One map per colour: 1 within two thirds of its tolerance (L1 distance), falling to 0 at
        the tolerance. Pixel = scale*x + offset."""
        k = len(colours)
        w1 = np.zeros((6 * k, 3, 1, 1), np.float32)
        b1 = np.zeros(6 * k, np.float32)
        w2 = np.zeros((k, 6 * k, 1, 1), np.float32)
        for i, col in enumerate(colours):
            for c in range(3):
                for s, sign in enumerate((1.0, -1.0)):
                    row = 6 * i + 2 * c + s
                    w1[row, c, 0, 0] = sign * scale[c]
                    b1[row] = sign * (offset[c] - col[c])
                    w2[i, row, 0, 0] = -3.0 / tolerances[i]
        ramp = self.relu(self.conv(self.relu(self.conv(x, w1, b1)), w2, np.full(k, 3.0, np.float32)))
        return self.sub(ramp, self.relu(self.add(ramp, self.const([-1.0]))))

    def pick(self, maps, count, weights):
        w = np.zeros((1, count, 1, 1), np.float32)
        for i, v in weights.items():
            w[0, i, 0, 0] = v
        return self.relu(self.conv(maps, w))

    def moments(self, mask, region=None):
        """Mass and centroid (pixel index units) of a 1-channel mask, as 1x1x1x1 scalars."""
        n = self.size
        r = np.ones((1, 1, n, n), np.float32) if region is None else region.reshape(1, 1, n, n)
        m = self.conv(mask, r)
        mx = self.conv(mask, r * self.umap)
        my = self.conv(mask, r * self.vmap)
        safe = self.add(m, self.const([1e-3]))
        return m, self.div(mx, safe), self.div(my, safe)

    def scale(self, x, k, bias=0.0):
        y = self.mul(x, self.const([k]))
        return self.add(y, self.const([bias])) if bias else y

    def expand(self, s, shape):
        return self.op("Expand", [s, self.const_i64(shape)])

    def side_gate(self, mask, split_x, right, sharpness=2.0):
        """mask * logistic(+-(u - split_x)): keeps the part right (or left) of split_x."""
        n = self.size
        e = self.expand(split_x, [1, 1, n, n])
        d = self.sub(self.const(self.umap), e)
        g = self.sigmoid(self.scale(d, sharpness if right else -sharpness))
        return self.mul(mask, g)

    def absent(self, ratio, threshold):
        """0 when ratio >= threshold, rising to 1 at ratio 0."""
        return self.relu(self.scale(ratio, -1.0 / threshold, 1.0))


def bump_logit(g, xm, ym, absent, cells):
    """Heatmap logit peaking at (xm, ym) (map cells), pushed far down when absent."""
    shape = [1, 1, cells, cells]
    xs = np.tile(np.arange(cells, dtype=np.float32), (cells, 1)).reshape(shape)
    dx = g.sub(g.expand(xm, shape), g.const(xs))
    dy = g.sub(g.expand(ym, shape), g.const(xs.transpose(0, 1, 3, 2).copy()))
    d2 = g.add(g.mul(dx, dx), g.mul(dy, dy))
    logit = g.scale(d2, -12.0, 8.0)
    return g.sub(logit, g.expand(g.scale(absent, 60.0), shape)), dx, dy


# L1 colour distance up to which a pixel still partly matches. The eyes are nearly black and
# must not match the black border the pose input gets above and below a 4:3 frame.
TOLERANCE = {"Eye": 60.0}
MEANS = np.array([0.408, 0.447, 0.470], np.float32)
STDS = np.array([0.289, 0.274, 0.278], np.float32)
POSE_OUTPUTS = ["o0_keypoint_heat", "o1_face_heat", "o2_face_size", "o3_unused",
                "o4_face_offset", "o5_keypoint_offset", "o6_bent_over"]

# --- upper-body pose ------------------------------------------------------------------------


def torsoval_demo(colours, sizes):
    n, cells = 128, 32
    g = Net("torsoval_demo", n)
    names = ["Face", "Eye", "Mouth", "Ear", "Shoulder"]
    maps = g.colour_match("image", [colours[k] for k in names],
                          [TOLERANCE.get(k, 90.0) for k in names], 255.0 * STDS, 255.0 * MEANS)
    face = g.pick(maps, 5, {0: 1, 1: 1, 2: 1})
    eye, mouth = g.pick(maps, 5, {1: 1}), g.pick(maps, 5, {2: 1})
    ear, shoulder = g.pick(maps, 5, {3: 1}), g.pick(maps, 5, {4: 1})

    area, fx, fy = g.moments(face)
    area_safe = g.add(area, g.const([1e-3]))
    min_area = math.pi * 6.0 ** 2  # a face of 30 image pixels radius at 640 wide
    face_absent = g.absent(area, min_area)

    def ratio(m):
        return g.div(m, area_safe)

    eye_m, ex, ey = g.moments(eye)
    mouth_m, mx, my = g.moments(mouth)
    s = sizes
    eye_ratio = s["EyeClosedHalfWidth"] * s["EyeClosedHalfHeight"] * 0.4
    keypoints = []
    # nose: on the line from the eye midpoint to the mouth
    t = (s["NoseV"] - s["EyeV"]) / (s["MouthV"] - s["EyeV"])
    nx = g.add(ex, g.scale(g.sub(mx, ex), t))
    ny = g.add(ey, g.scale(g.sub(my, ey), t))
    nose_absent = g.add(g.absent(ratio(eye_m), 2 * eye_ratio),
                        g.absent(ratio(mouth_m), s["MouthClosedHalfWidth"] * s["MouthClosedHalfHeight"] * 0.4))
    keypoints.append((nx, ny, nose_absent))
    # person's left = picture's right
    for mask, split, thr in ((eye, ex, eye_ratio), (ear, fx, s["EarRadius"] ** 2 * 0.25),
                             (shoulder, fx, s["ShoulderHalfWidth"] * s["ShoulderHalfHeight"] * 0.25)):
        for right in (True, False):
            m, x, y = g.moments(g.side_gate(mask, split, right))
            keypoints.append((x, y, g.absent(ratio(m), thr)))

    shape = [1, 1, cells, cells]
    logits, num_x, num_y, den = [], None, None, None
    for x, y, gone in keypoints:
        logit, dx, dy = bump_logit(g, g.scale(x, 0.25), g.scale(y, 0.25), gone, cells)
        logits.append(logit)
        w = g.sigmoid(logit)
        wx, wy = g.mul(w, dx), g.mul(w, dy)
        num_x = wx if num_x is None else g.add(num_x, wx)
        num_y = wy if num_y is None else g.add(num_y, wy)
        den = w if den is None else g.add(den, w)
    den = g.add(den, g.const(np.full(shape, 1e-6, np.float32)))
    g.concat(logits, POSE_OUTPUTS[0])
    face_logit, fdx, fdy = bump_logit(g, g.scale(fx, 0.25), g.scale(fy, 0.25), face_absent, cells)
    g.op("Identity", [face_logit], POSE_OUTPUTS[1])
    side = g.scale(g.op("Sqrt", [g.scale(area, 1.0 / math.pi)]), 0.5)  # diameter in cells
    side_map = g.expand(side, shape)
    g.concat([side_map, side_map], POSE_OUTPUTS[2])
    zero_map = g.expand(g.scale(area, 0.0), shape)
    g.concat([zero_map, zero_map], POSE_OUTPUTS[3])
    g.concat([fdx, fdy], POSE_OUTPUTS[4])
    g.concat([g.div(num_x, den), g.div(num_y, den)], POSE_OUTPUTS[5])
    # bent over: the face disc fills more than a set share of the picture
    bent_area = math.pi * (s["BentOverRadius"] * 96.0) ** 2 / (n * n)
    z = g.scale(area, 200.0 / (n * n), -200.0 * bent_area)
    bent = g.sigmoid(g.concat([g.scale(z, -1.0), z]))
    g.op("Flatten", [bent], POSE_OUTPUTS[6])
    return g.model([("image", [1, 3, n, n])], pose_output_dims(7))


def pose_output_dims(k):
    c = 32
    dims = [[1, k, c, c], [1, 1, c, c], [1, 2, c, c], [1, 2, c, c], [1, 2, c, c], [1, 2, c, c], [1, 2]]
    return list(zip(POSE_OUTPUTS, dims))


def baked_pose(name, maps, bent, outputs=7):
    """Outputs are the given constants whatever the input: maps[i] is (C, 32, 32)."""
    g = Net(name, 128)
    pooled = g.op("AveragePool", ["image"], kernel_shape=[4, 4], strides=[4, 4])
    for i, m in enumerate(maps[:min(outputs, 6)]):
        m = np.asarray(m, np.float32)[None]
        zero = g.conv(pooled, np.zeros((m.shape[1], 3, 1, 1), np.float32))
        g.add(zero, g.const(m), POSE_OUTPUTS[i])
    if outputs == 7:
        gap = g.op("GlobalAveragePool", ["image"])
        zero = g.conv(gap, np.zeros((2, 3, 1, 1), np.float32))
        g.op("Flatten", [g.add(zero, g.const(np.array(bent, np.float32).reshape(1, 2, 1, 1)))],
             POSE_OUTPUTS[6])
    dims = pose_output_dims(maps[0].shape[0])[:outputs]
    return g.model([("image", [1, 3, 128, 128])], dims)


def broken_pose():
    """Seven outputs whose first is not a map: the run must fail without leaving the library."""
    g = Net("torsoval_flat", 128)
    gap = g.op("GlobalAveragePool", ["image"])
    dims = []
    for name in POSE_OUTPUTS:
        g.op("Flatten", [g.conv(gap, np.zeros((2, 3, 1, 1), np.float32))], name)
        dims.append((name, [1, 2]))
    return g.model([("image", [1, 3, 128, 128])], dims)


def logit(p):
    return math.log(p / (1.0 - p))


def pose_maps(centres=(), keypoints=(), k=7):
    """centres: (col, row, p, w, h, dx, dy); keypoints: (index, col, row, p, dx, dy)."""
    heat = np.full((k, 32, 32), -10.0, np.float32)
    face = np.full((1, 32, 32), -10.0, np.float32)
    size = np.zeros((2, 32, 32), np.float32)
    off = np.zeros((2, 32, 32), np.float32)
    kp_off = np.zeros((2, 32, 32), np.float32)
    for col, row, p, w, h, dx, dy in centres:
        face[0, row, col] = logit(p)
        size[:, row, col] = (w, h)
        off[:, row, col] = (dx, dy)
    for idx, col, row, p, dx, dy in keypoints:
        heat[idx, row, col] = logit(p)
        kp_off[:, row, col] = (dx, dy)
    return [heat, face, size, np.zeros((2, 32, 32), np.float32), off, kp_off]


def shaped_backbone(g, x, widths, first_stride=2):
    rng = np.random.default_rng(7)
    c_in = 3
    for i, c in enumerate(widths):
        stride = first_stride if i == 0 else (2 if i % 2 == 0 else 1)
        w = rng.normal(0, math.sqrt(2.0 / (9 * c_in)), (c, c_in, 3, 3)).astype(np.float32)
        x = g.relu(g.conv(x, w, stride=stride, pad=1))
        c_in = c
    return x, c_in, rng


def torsoval_shaped():
    g = Net("torsoval_shaped", 128)
    # 128 -> 64 -> 64 -> 32 -> 32 -> 32 maps
    x, c, rng = shaped_backbone(g, "image", [32, 48, 64, 96], 2)
    x = g.relu(g.conv(x, rng.normal(0, 0.05, (128, c, 3, 3)), pad=1))
    c = 128
    heads = [7, 1, 2, 2, 2, 2]
    for name, ch in zip(POSE_OUTPUTS, heads):
        hid = g.relu(g.conv(x, rng.normal(0, 0.05, (64, 128, 3, 3)), pad=1))
        g.conv(hid, rng.normal(0, 0.05, (ch, 64, 1, 1)), out=name)
    gap = g.op("GlobalAveragePool", [x])
    g.op("Flatten", [g.sigmoid(g.conv(gap, rng.normal(0, 0.05, (2, 128, 1, 1))))], POSE_OUTPUTS[6])
    return g.model([("image", [1, 3, 128, 128])], pose_output_dims(7))


# --- eye and mouth --------------------------------------------------------------------------

OCUMO_INPUT = "input/input_data"
OCUMO_OUTPUTS = ["pred_lbbox/concat_2", "pred_sbbox/concat_2"]


def ocumo_slot(g, x, y, w, h, conf, probs):
    """One detection slot (1 x 9 x 1 x 1 x 1) from scalars; w, h, probs constants or scalars."""
    def val(v):
        return v if isinstance(v, str) else g.add(g.scale(conf, 0.0), g.const([float(v)]))
    return g.concat([x, y, val(w), val(h), conf] + [val(p) for p in probs])


def ocumo_demo(colours, sizes):
    n = 128
    g = Net("ocumo_demo", n)
    maps = g.colour_match(OCUMO_INPUT, [colours["Eye"], colours["Mouth"]],
                          [TOLERANCE["Eye"], 90.0], [255.0] * 3, [0.0] * 3)
    eye, mouth = g.pick(maps, 2, {0: 1}), g.pick(maps, 2, {1: 1})
    s = sizes
    R = n / 2.0  # the crop is the squared face box, about one face diameter
    open_eye = math.pi * s["EyeOpenHalfWidth"] * s["EyeOpenHalfHeight"] * R * R
    shut_eye = math.pi * s["EyeClosedHalfWidth"] * s["EyeClosedHalfHeight"] * R * R
    open_mouth = math.pi * s["MouthOpenHalfWidth"] * s["MouthOpenHalfHeight"] * R * R
    shut_mouth = math.pi * s["MouthClosedHalfWidth"] * s["MouthClosedHalfHeight"] * R * R
    eye_split = math.sqrt(open_eye * shut_eye)
    mouth_split = math.sqrt(open_mouth * shut_mouth)

    _, ex, _ = g.moments(eye)
    eye_slots = []
    for right in (False, True):
        m, x, y = g.moments(g.side_gate(eye, ex, right))
        conf = g.sigmoid(g.scale(m, 8.0 / shut_eye, -2.0))
        p_open = g.sigmoid(g.scale(m, 6.0 / (open_eye - shut_eye), -6.0 * eye_split / (open_eye - shut_eye)))
        p_shut = g.sub(g.const([1.0]), p_open)
        zero = g.scale(conf, 0.0)
        eye_slots.append(ocumo_slot(g, x, y, 2.4 * s["EyeClosedHalfWidth"] * R,
                                    2.4 * s["EyeOpenHalfHeight"] * R, conf, [p_open, p_shut, zero, zero]))
    row = g.concat(eye_slots, axis=3)  # 1 x 9 x 1 x 2
    g.reshape(row, [1, 9, 1, 2, 1], OCUMO_OUTPUTS[0])

    m, x, y = g.moments(mouth)
    conf = g.sigmoid(g.scale(m, 8.0 / shut_mouth, -2.0))
    k = 6.0 / (open_mouth - shut_mouth)
    p_yawn = g.sigmoid(g.scale(m, k, -k * mouth_split))
    p_shut = g.sub(g.const([1.0]), p_yawn)
    zero = g.scale(conf, 0.0)
    slot = ocumo_slot(g, x, y, 2.4 * s["MouthClosedHalfWidth"] * R, 2.4 * s["MouthOpenHalfHeight"] * R,
                      conf, [zero, zero, p_yawn, p_shut])
    g.reshape(slot, [1, 9, 1, 1, 1], OCUMO_OUTPUTS[1])
    return g.model([(OCUMO_INPUT, [1, 3, n, n])],
                   [(OCUMO_OUTPUTS[0], [1, 9, 1, 2, 1]), (OCUMO_OUTPUTS[1], [1, 9, 1, 1, 1])])


def ocumo_baked(large, small):
    """large/small: arrays (9, H, W, A) returned whatever the input."""
    g = Net("ocumo_baked", 128)
    gap = g.op("GlobalAveragePool", [OCUMO_INPUT])
    outs = []
    for name, arr in zip(OCUMO_OUTPUTS, (large, small)):
        arr = np.asarray(arr, np.float32)
        flat = arr.reshape(1, -1, 1, 1)
        zero = g.conv(gap, np.zeros((flat.shape[1], 3, 1, 1), np.float32))
        g.reshape(g.add(zero, g.const(flat)), [1] + list(arr.shape), name)
        outs.append((name, [1] + list(arr.shape)))
    return g.model([(OCUMO_INPUT, [1, 3, 128, 128])], outs)


def ocumo_flat():
    g = Net("ocumo_flat", 128)
    gap = g.op("GlobalAveragePool", [OCUMO_INPUT])
    for name in OCUMO_OUTPUTS:
        g.conv(gap, np.zeros((9, 3, 1, 1), np.float32), out=name)
    return g.model([(OCUMO_INPUT, [1, 3, 128, 128])], [(n, [1, 9, 1, 1]) for n in OCUMO_OUTPUTS])


def ocumo_shaped():
    g = Net("ocumo_shaped", 128)
    x, c, rng = shaped_backbone(g, OCUMO_INPUT, [16, 32, 64, 64, 128, 128, 256], 2)  # 128 -> 16
    for name, stride in zip(OCUMO_OUTPUTS, (2, 1)):
        hid = g.relu(g.conv(x, rng.normal(0, 0.05, (128, c, 3, 3)), stride=stride, pad=1))
        cells = 8 // stride
        y = g.conv(hid, rng.normal(0, 0.05, (27, 128, 1, 1)))
        g.reshape(g.sigmoid(y), [1, 9, cells, cells, 3], name)
    return g.model([(OCUMO_INPUT, [1, 3, 128, 128])],
                   [(OCUMO_OUTPUTS[0], [1, 9, 4, 4, 3]), (OCUMO_OUTPUTS[1], [1, 9, 8, 8, 3])])


# --- head pose ------------------------------------------------------------------------------

HEADRIX_INPUT = "face"
HEADRIX_OUTPUT = "angles"


def headrix_demo(colours, sizes):
    """Angles from the eye and mouth marks of the stretched 64 x 64 face crop."""
    n = 64
    g = Net("headrix_demo", n)
    x = HEADRIX_INPUT
    # The crop is min-max stretched: the eyes are black, the mouth the reddest, so match by shape
    # of the colour rather than by value.
    dark = g.relu(g.conv(x, np.full((1, 3, 1, 1), -1.0 / 150.0, np.float32), [1.0]))
    red = g.relu(g.conv(x, np.array([1.0, -1.0, 0.0], np.float32).reshape(1, 3, 1, 1) / 50.0, [-2.0]))
    _, ex, _ = g.moments(dark)
    _, lx, ly = g.moments(g.side_gate(dark, ex, False))
    _, rx, ry = g.moments(g.side_gate(dark, ex, True))
    _, mx, my = g.moments(red)
    c = (n - 1) / 2.0
    s = sizes
    # eye line direction
    vx, vy = g.sub(rx, lx), g.sub(ry, ly)
    vx_safe = g.add(vx, g.const([1e-3]))
    t = g.div(vy, vx_safe)
    t2 = g.mul(t, t)
    # atan(t) ~ t - t^3/3 + t^5/5 for the tilts the figure uses
    atan = g.mul(t, g.add(g.const([1.0]), g.mul(t2, g.add(g.const([-1.0 / 3.0]), g.scale(t2, 0.2)))))
    tilt = g.scale(atan, 180.0 / math.pi)
    # turn: feature midpoint's offset from the crop centre along the eye line
    fx = g.scale(g.add(g.add(lx, rx), g.scale(mx, 2.0)), 0.25, -c)
    fy = g.scale(g.add(g.add(ly, ry), g.scale(my, 2.0)), 0.25, -c)
    length = g.op("Sqrt", [g.add(g.add(g.mul(vx, vx), g.mul(vy, vy)), g.const([1e-3]))])
    along = g.div(g.add(g.mul(fx, vx), g.mul(fy, vy)), length)
    sine = g.scale(along, 1.0 / (s["FeatureShift"] * n / 2.0))
    asin = g.mul(sine, g.add(g.const([1.0]), g.scale(g.mul(sine, sine), 1.0 / 6.0)))
    turn = g.scale(asin, 180.0 / math.pi)
    nod = g.scale(turn, 0.0)
    g.op("Flatten", [g.concat([turn, nod, tilt])], HEADRIX_OUTPUT)
    return g.model([(HEADRIX_INPUT, [1, 3, n, n])], [(HEADRIX_OUTPUT, [1, 3])])


def headrix_baked(values, name="headrix_baked"):
    g = Net(name, 64)
    gap = g.op("GlobalAveragePool", [HEADRIX_INPUT])
    zero = g.conv(gap, np.zeros((3, 3, 1, 1), np.float32))
    g.op("Flatten", [g.add(zero, g.const(np.array(values, np.float32).reshape(1, 3, 1, 1)))], HEADRIX_OUTPUT)
    return g.model([(HEADRIX_INPUT, [1, 3, 64, 64])], [(HEADRIX_OUTPUT, [1, 3])])


def headrix_short():
    """Only two values out: not enough angles."""
    g = Net("headrix_short", 64)
    gap = g.op("GlobalAveragePool", [HEADRIX_INPUT])
    g.op("Flatten", [g.conv(gap, np.zeros((2, 3, 1, 1), np.float32))], HEADRIX_OUTPUT)
    return g.model([(HEADRIX_INPUT, [1, 3, 64, 64])], [(HEADRIX_OUTPUT, [1, 2])])


def headrix_shaped():
    g = Net("headrix_shaped", 64)
    x, c, rng = shaped_backbone(g, HEADRIX_INPUT, [24, 32, 48, 64, 96, 128], 1)
    gap = g.op("GlobalAveragePool", [x])
    hid = g.relu(g.conv(gap, rng.normal(0, 0.05, (256, c, 1, 1))))
    g.op("Flatten", [g.conv(hid, rng.normal(0, 0.05, (3, 256, 1, 1)))], HEADRIX_OUTPUT)
    return g.model([(HEADRIX_INPUT, [1, 3, 64, 64])], [(HEADRIX_OUTPUT, [1, 3])])


def engine_echo():
    """Output = input, to check the adapter's layout conversion."""
    g = Net("engine_echo", 4)
    g.conv("x", np.eye(3, dtype=np.float32).reshape(3, 3, 1, 1), out="y")
    g.op("Relu", ["x"], "a_relu")
    return g.model([("x", [1, 3, 2, 4])], [("y", [1, 3, 2, 4]), ("a_relu", [1, 3, 2, 4])])


def engine_operators():
    """Operator forms the shipped networks do not use, for comparing the engine's back ends: same
    padding, dilation, absolute values, padded pooling, padding with a value, resizing by scales
    with aligned corners, concatenation along the width, and an old-style soft-max over C x H x W
    (which XNNPACK cannot take: it stays in an OpenCV tail)."""
    g = Net("engine_operators", 16)
    rng = np.random.default_rng(7)
    x = g.sub("x", g.const([0.5]))
    x = g.op("Conv", [x, g.const(rng.normal(0, 0.4, (8, 3, 3, 3))), g.const(rng.normal(0, 0.1, 8))],
             kernel_shape=[3, 3], strides=[2, 2], auto_pad="SAME_UPPER")
    x = g.op("Conv", [x, g.const(rng.normal(0, 0.2, (8, 8, 3, 3)))], kernel_shape=[3, 3], dilations=[2, 2],
             pads=[2, 2, 2, 2])
    x = g.op("Abs", [g.op("Clip", [x], min=-0.5, max=0.6)])
    x = g.op("MaxPool", [x], kernel_shape=[3, 3], strides=[2, 2], pads=[1, 1, 1, 1])
    x = g.op("Pad", [x, g.const_i64([0, 0, 1, 2, 0, 0, 2, 1]), g.const(0.25)], mode="constant")
    up = g.op("Resize", [x, g.const([]), g.const([1.0, 1.0, 2.0, 2.0])], mode="linear",
              coordinate_transformation_mode="align_corners")
    wide = g.concat([up, g.sigmoid(up)], "operators", axis=3)
    g.op("Softmax", [g.op("GlobalAveragePool", [wide])], "soft_channels", axis=1)
    g.op("Softmax", [up], "soft_flat", axis=1)
    return g.model([("x", [1, 3, 16, 16])],
                   [("operators", [1, 8, 14, 28]), ("soft_channels", [1, 8, 1, 1]), ("soft_flat", [1, 8, 14, 14])])


# --- main -----------------------------------------------------------------------------------


def main():
    figure, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    colours, sizes = read_figure(figure)

    # Worked case: one face centre at column 16, row 20, p 0.9, 5 x 5 cells, no offset; eyes and
    # shoulders so that the posture rules see a level person.
    worked = pose_maps(centres=[(16, 20, 0.9, 5.0, 5.0, 0.0, 0.0)],
                       keypoints=[(0, 16, 21, 0.9, 0.0, 0.0), (1, 17, 20, 0.9, 0.5, 0.0),
                                  (2, 14, 20, 0.9, 0.5, 0.0), (5, 20, 26, 0.8, 0.0, 0.0),
                                  (6, 12, 26, 0.8, 0.0, 0.0)])
    cell = np.zeros((9, 1, 2, 1), np.float32)
    # slot 0: closed eye (class 1) centred (64, 64), 32 x 32; slot 1: open eye far away
    cell[:, 0, 0, 0] = [64, 64, 32, 32, 1.0, 0.05, 0.9, 0.03, 0.02]
    cell[:, 0, 1, 0] = [20, 100, 16, 16, 0.9, 0.9, 0.05, 0.03, 0.02]
    mouth = np.zeros((9, 1, 1, 1), np.float32)
    mouth[:, 0, 0, 0] = [64, 110, 40, 20, 1.0, 0.0, 0.0, 0.8, 0.2]

    networks = {
        "torsoval_demo": torsoval_demo(colours, sizes),
        "ocumo_demo": ocumo_demo(colours, sizes),
        "headrix_demo": headrix_demo(colours, sizes),
        "torsoval_worked": baked_pose("torsoval_worked", worked, [0.2, 0.8]),
        "torsoval_nobody": baked_pose("torsoval_nobody", pose_maps(), [0.9, 0.1]),
        "torsoval_six": baked_pose("torsoval_six", worked, [0.0, 0.0], outputs=6),
        "ocumo_baked": ocumo_baked(cell, mouth),
        "headrix_clamp": headrix_baked([130.0, -95.5, 45.25]),
        "headrix_nan": headrix_baked([float("nan"), 0.0, 0.0], "headrix_nan"),
        # Every map value 1e9: far beyond the image once mapped back (no face, not a made-up box).
        "torsoval_huge": baked_pose("torsoval_huge", [np.full_like(m, 1e9) for m in pose_maps()], [0.0, 0.0]),
        "torsoval_flat": broken_pose(),
        "ocumo_flat": ocumo_flat(),
        "headrix_short": headrix_short(),
        "engine_echo": engine_echo(),
        "engine_operators": engine_operators(),
        "torsoval_shaped": torsoval_shaped(),
        "ocumo_shaped": ocumo_shaped(),
        "headrix_shaped": headrix_shaped(),
    }
    for name, model in networks.items():
        save(model, os.path.join(out, name + ".onnxtxt"), os.path.join(out, name + ".bin"), name + ".bin")


if __name__ == "__main__":
    main()
