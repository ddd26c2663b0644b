"""Builds the real networks of the three model libraries from the committed converted models:

  torsoval_real  MoveNet (keypoints) + BlazeFace front (face centre, size, offset) + a bent-over
                 classifier from keypoint geometry; 128 x 128 input normalised as the library does.
  headrix_real   FaceMesh on the 64 x 64 stretched face crop -> yaw, pitch, roll in degrees.
  ocumo_real     FaceMesh on the 128 x 128 planar face crop -> eye boxes (open / closed) and a mouth
                 box (yawning / closed) in the detector output layout.

Every op used is one the OpenCV 4.6 ONNX importer takes (it has no Scatter / GatherElements and no
Clip with input bounds): selections are 1x1 convolutions, placing anchors on the map is a strided
transposed convolution, arg-max is a soft-max weighting; MoveNet's Relu6 are Clip nodes with
attribute bounds, which OpenCV fuses. Every op is also one the engine's XNNPACK core takes, so no
network leaves a tail to OpenCV: no Atan (the arc tangent is a series) and no soft-max across a
map's cells (exp from sigmoids, sums by convolutions).

Usage: build_heads.py <output folder>
  writes <name>.onnx (for direct OpenCV use) and <name>.onnxtxt + <name>.bin (the description text
  with external initializers and the weights blob that the model libraries load).
"""
import math
import os
import sys

import numpy as np
import onnx
from onnx import helper, numpy_helper

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "netgen"))
import netlib  # noqa: E402
MODELS = os.path.join(HERE, "models")
OPSET = 13

# Torsoval contract: maps are 32 x 32; names sort into the decoder's roles.
POSE_OUTPUTS = ["o0_keypoint_heat", "o1_face_heat", "o2_face_size", "o3_unused",
                "o4_face_offset", "o5_keypoint_offset", "o6_bent_over"]
POSE_MEANS = np.array([0.408, 0.447, 0.470], np.float32)
POSE_STDS = np.array([0.289, 0.274, 0.278], np.float32)
HEADRIX_INPUT, HEADRIX_OUTPUT = "face", "angles"
OCUMO_INPUT = "input/input_data"
OCUMO_OUTPUTS = ["pred_lbbox/concat_2", "pred_sbbox/concat_2"]

# Face width from the eye distance: an adult's mean interpupillary distance is about 63 mm and the
# distance library takes an adult face as 0.145 m wide, so face width = 0.145 / 0.063 x eye
# distance. The box is taller than wide so the squared crop holds the chin and forehead.
FACE_WIDTH_PER_EYE_DISTANCE = 0.145 / 0.063
FACE_HEIGHT_PER_WIDTH = 1.25
# BlazeFace probability that becomes 0.5 on the face-centre map, and the steepening. Only raw
# scores between about 0.62 and 0.72 land in the decoder's doubtful band (0.08 to 0.35, where a
# stray candidate blocks the fallback pass); anchors on noise (raw about 0.5) stay below 0.01.
FACE_SCORE_MIDPOINT = 0.75
FACE_SCORE_GAIN = 4.0
# Bent over: the eye line has sunk to within this share of the shoulder width above the shoulder
# line (upright people sit at about 0.5 to 0.8).
BENT_OVER_DROP_PER_SHOULDER_WIDTH = 0.3
# Eye aspect ratio below which an eye counts as closed, and mouth opening (inner lips over outer
# corner distance) above which a mouth counts as yawning; see docs/real-networks.md.
EYE_CLOSED_RATIO = 0.2
MOUTH_YAWN_RATIO = 0.5
# FaceMesh's chin sits deeper than its forehead in a level face: the pitch a frontal portrait
# reads, taken as zero.
PITCH_NEUTRAL_DEG = 12.5


class Graph(netlib.Graph):
    """netlib's graph builder plus embedding of converted models and a few scalar helpers."""

    def embed(self, path, prefix, input_value, resize_scale=1.0, input_affine=None):
        """Adds a converted model, its input fed by input_value; returns {output: tensor}.

        input_affine (scale, shift), per channel: the model reads scale * input + shift. That map,
        and the model's own leading element-wise normalisation, are folded into its first
        convolution; only the zero point (where the folded map gives 0) is subtracted from the
        input, so that the convolution's zero padding still stands for 0."""
        m = onnx.load(path)
        g = m.graph
        inits = {t.name: t for t in g.initializer}
        rename = {g.input[0].name: input_value}
        skipped, scaled = set(), {}
        if input_affine is not None:
            first, scale, shift = fold_input_affine(g, inits, *input_affine)
            zero = input_value
            if np.any(shift != 0.0):
                zero = self.op("Sub", [input_value, self.const((-shift / scale).reshape(1, -1, 1, 1), "zero")])
            skipped = set(first["skipped"])
            rename[first["conv"].input[0]] = zero
            w = numpy_helper.to_array(inits[first["conv"].input[1]]).astype(np.float64)
            scaled[first["conv"].input[1]] = (w * scale.reshape(1, -1, 1, 1)).astype(np.float32)

        def name_of(n):
            return "" if n == "" else rename.get(n, prefix + n)

        for t in g.initializer:
            if t.name in scaled:
                t = numpy_helper.from_array(scaled[t.name], t.name)
            else:
                t = onnx.TensorProto.FromString(t.SerializeToString())
            if resize_scale != 1.0 and any(n.op_type == "Resize" and n.input[3] == t.name for n in g.node):
                sizes = numpy_helper.to_array(t).copy()
                sizes[2:] = np.round(sizes[2:] * resize_scale)
                t = numpy_helper.from_array(sizes.astype(np.int64), t.name)
            t.name = prefix + t.name
            self.inits.append(t)
        for n in g.node:
            if n.output[0] in skipped:
                continue
            n2 = onnx.NodeProto.FromString(n.SerializeToString())
            del n2.input[:]
            n2.input.extend(name_of(i) for i in n.input)
            del n2.output[:]
            n2.output.extend(name_of(o) for o in n.output)
            n2.name = prefix + n.name
            self.nodes.append(n2)
        return {o.name: prefix + o.name for o in g.output}

    # building blocks --------------------------------------------------------------------------
    def conv1x1(self, x, weight, bias=None, out=None):
        w = np.asarray(weight, np.float32)
        w = w.reshape(w.shape[0], w.shape[1], 1, 1)
        ins = [x, self.const(w, "w")]
        if bias is not None:
            ins.append(self.const(np.asarray(bias, np.float32), "b"))
        return self.op("Conv", ins, out, kernel_shape=[1, 1])

    def select(self, x, channels, cin, out=None):
        """Channels of x (cin channels) in the given order."""
        w = np.zeros((len(channels), cin), np.float32)
        for i, c in enumerate(channels):
            w[i, c] = 1.0
        return self.conv1x1(x, w, out=out)

    def scale(self, x, k, bias=0.0, out=None):
        y = self.op("Mul", [x, self.const(np.float32([k]))], None if bias else out)
        return self.op("Add", [y, self.const(np.float32([bias]))], out) if bias else y

    def atan(self, u):
        """Arc tangent from operators a convolution runtime has: two halvings of the angle,
        atan(u) = 2 atan(u / (1 + sqrt(1 + u^2))), leave |w| <= tan(22.5 degrees), where the series
        w - w^3 / 3 + ... up to w^17 is within 1e-8 of atan(w); times 4."""
        one = self.const(np.float32([1.0]))

        def halve(v):
            return self.div(v, self.add(self.op("Sqrt", [self.add(self.mul(v, v), one)]), one))

        w = halve(halve(u))
        w2 = self.mul(w, w)
        p = self.scale(w2, -1.0 / 17.0, 1.0 / 15.0)
        for n in range(6, -1, -1):
            p = self.add(self.mul(p, w2), self.const(np.float32([(-1.0) ** n / (2 * n + 1)])))
        return self.scale(self.mul(p, w), 4.0)

    def model(self, inputs, outputs):
        # Only what the outputs are made from: the converted models' heads that no output reads
        # stay out, and so do their weights.
        made = {o: n for n in self.nodes for o in n.output}
        needed, todo = set(), [name for name, _ in outputs]
        while todo:
            n = made.get(todo.pop())
            if n is not None and id(n) not in needed:
                needed.add(id(n))
                todo.extend(n.input)
        self.nodes = [n for n in self.nodes if id(n) in needed]
        read = {i for n in self.nodes for i in n.input}
        self.inits = [t for t in self.inits if t.name in read]
        # Opset 13: Softmax over one axis and Resize with output sizes.
        m = super().model(inputs, outputs)
        del m.opset_import[:]
        m.opset_import.extend([helper.make_opsetid("", OPSET)])
        m.producer_name = "senzo-realnets"
        m.ir_version = 7
        return m


def fold_input_affine(g, inits, scale, shift):
    """Follows a model's input through its leading Sub / Mul / Add / Div by constants to its first
    convolution, composing them with (scale, shift). Returns ({"conv": node, "skipped": names of
    the element-wise nodes' outputs}, scale, shift) as float64 per channel."""
    scale = np.asarray(scale, np.float64).copy()
    shift = np.asarray(shift, np.float64).copy()
    value, skipped = g.input[0].name, []
    while True:
        readers = [n for n in g.node if value in n.input]
        if len(readers) != 1:
            raise ValueError("the input of %s is read by %d nodes" % (g.name, len(readers)))
        n = readers[0]
        if n.op_type == "Conv":
            if n.input[0] != value or any(a.name == "group" and a.i != 1 for a in n.attribute):
                raise ValueError("the first convolution of %s cannot take the input map" % g.name)
            return {"conv": n, "skipped": skipped}, scale, shift
        if n.op_type not in ("Sub", "Mul", "Add", "Div") or n.input[0] != value or n.input[1] not in inits:
            raise ValueError("%s (%s) stands before the first convolution of %s" % (n.op_type, n.name, g.name))
        k = numpy_helper.to_array(inits[n.input[1]]).astype(np.float64).reshape(-1)
        if n.op_type == "Sub":
            shift = shift - k
        elif n.op_type == "Add":
            shift = shift + k
        elif n.op_type == "Mul":
            scale, shift = scale * k, shift * k
        else:
            scale, shift = scale / k, shift / k
        skipped.append(n.output[0])
        value = n.output[0]


# --- upper-body pose ------------------------------------------------------------------------------


def scatter_grid(g, x, channels, stride, pos):
    """Places cell (i, j) of a grid map at map cell (stride i + pos, stride j + pos) of the 32 x 32
    map, zero elsewhere (a transposed convolution with one tap per channel; written as one over
    all channels, which XNNPACK runs faster than one per channel)."""
    w = np.zeros((channels, channels, stride, stride), np.float32)
    for c in range(channels):
        w[c, c, pos, pos] = 1.0
    return g.op("ConvTranspose", [x, g.const(w, "scatter")], kernel_shape=[stride, stride],
                strides=[stride, stride])


def face_maps(g, boxes, scores, anchors, lift):
    """Per grid cell of one BlazeFace level, as 5 channels: the score logit of the best anchor
    (soft-max weighted) plus `lift`, and that anchor's centre offset and the offset between its
    eyes (x, y each), in map cells (4 input pixels)."""
    weights = g.op("Softmax", [g.scale(scores, 4.0)], axis=1)
    # per anchor: centre x, y and the two eyes' x, y (regressor channels 0, 1, 4, 5, 6, 7)
    picked = g.select(boxes, [a * 16 + r for a in range(anchors) for r in (0, 1, 4, 5, 6, 7)],
                      anchors * 16)
    spread = np.zeros((anchors * 6, anchors), np.float32)
    for a in range(anchors):
        spread[a * 6:(a + 1) * 6, a] = 1.0
    weighted = g.mul(picked, g.conv1x1(weights, spread))
    # input pixels -> map cells: centre dx, dy and the second eye less the first
    merge = np.zeros((5, anchors * 6), np.float32)
    for a in range(anchors):
        merge[1, a * 6], merge[2, a * 6 + 1] = 0.25, 0.25
        merge[3, a * 6 + 4], merge[3, a * 6 + 2] = 0.25, -0.25
        merge[4, a * 6 + 5], merge[4, a * 6 + 3] = 0.25, -0.25
    logit = np.zeros((5, anchors), np.float32)
    logit[0] = 1.0
    return g.add(g.conv1x1(weighted, merge), g.conv1x1(g.mul(weights, scores), logit, [lift, 0, 0, 0, 0]))


def torsoval_real():
    g = Graph("torsoval_real")
    # The library feeds (rgb / 255 - mean) / std; MoveNet reads 0..255 (and normalises it
    # itself), BlazeFace -1..1: both maps are folded into their first convolutions.
    rgb255 = (255.0 * POSE_STDS, 255.0 * POSE_MEANS)
    mv = g.embed(os.path.join(MODELS, "movenet.onnx"), "movenet/", "image", resize_scale=128.0 / 192.0,
                 input_affine=rgb255)
    bf = g.embed(os.path.join(MODELS, "blazeface.onnx"), "blazeface/", "image",
                 input_affine=(rgb255[0] / 127.5, rgb255[1] / 127.5 - 1.0))

    # 0: keypoint heatmap logits (the decoder applies the logistic).
    g.op("Identity", [mv["keypoint_logits"]], POSE_OUTPUTS[0])

    # Face centre: BlazeFace anchors of the 16 x 16 level sit on odd map cells, those of the 8 x 8
    # level on cells 2 mod 4, so the two scattered levels never collide.
    mid = math.log(FACE_SCORE_MIDPOINT / (1.0 - FACE_SCORE_MIDPOINT))
    shift = 40.0  # cells without an anchor end at logit -40 * gain
    f16 = face_maps(g, bf["boxes16"], bf["scores16"], 2, shift - mid)
    f8 = face_maps(g, bf["boxes8"], bf["scores8"], 6, shift - mid)
    both = g.add(scatter_grid(g, f16, 5, 2, 1), scatter_grid(g, f8, 5, 4, 2))
    g.conv1x1(both, [[FACE_SCORE_GAIN, 0, 0, 0, 0]], [-FACE_SCORE_GAIN * shift], out=POSE_OUTPUTS[1])
    # 2: face width from the eye distance, height from the width
    eyes = g.select(both, [3, 4], 5)
    squares = np.float32([[1, 1], [FACE_HEIGHT_PER_WIDTH ** 2] * 2]) * FACE_WIDTH_PER_EYE_DISTANCE ** 2
    g.op("Sqrt", [g.conv1x1(g.mul(eyes, eyes), squares)], POSE_OUTPUTS[2])
    # 3 is not read: the face centre logits once more.
    g.op("Identity", [POSE_OUTPUTS[1]], POSE_OUTPUTS[3])
    g.select(both, [1, 2], 5, out=POSE_OUTPUTS[4])

    # 5: per cell, the offset (x first) of the keypoint whose heatmap is highest there. MoveNet's
    # offsets are (y, x) pairs per keypoint.
    heat = mv["keypoint_logits"]
    w = g.op("Softmax", [g.scale(heat, 8.0)], axis=1)
    spread = np.zeros((34, 17), np.float32)
    for k in range(17):
        spread[2 * k:2 * k + 2, k] = 1.0
    weighted = g.mul(mv["keypoint_offset"], g.conv1x1(w, spread))
    merge = np.zeros((2, 34), np.float32)
    for k in range(17):
        merge[0, 2 * k + 1] = 1.0  # x
        merge[1, 2 * k] = 1.0      # y
    g.conv1x1(weighted, merge, out=POSE_OUTPUTS[5])

    # 6: bent over, from soft-arg-max positions of eyes and shoulders.
    g.op("Flatten", [bent_over(g, heat)], POSE_OUTPUTS[6])
    maps = [[1, 17, 32, 32], [1, 1, 32, 32], [1, 2, 32, 32], [1, 1, 32, 32], [1, 2, 32, 32],
            [1, 2, 32, 32]]
    return g.model([("image", [1, 3, 128, 128])], list(zip(POSE_OUTPUTS, maps + [[1, 2]])))


def bent_over(g, heat):
    """[not bent, bent] probabilities as a 1 x 2 x 1 x 1 tensor. Keypoints (COCO): 1, 2 eyes,
    5, 6 shoulders. Positions are soft-arg-max over the map (one 32 x 32 tap per coordinate);
    missing shoulders (peak below 0.3) vote for upright."""
    kps = [1, 2, 5, 6]
    sel = g.select(heat, kps, 17)
    # Soft-max over each map's cells from operators that keep the channels innermost: with d the
    # logits less their maximum, exp(d) = sigmoid(d) / (1 - sigmoid(d)). The weighted sums are
    # taken of exp(d) and divided by its sum afterwards, on 1 x 1 maps.
    logits = g.scale(sel, 4.0)
    d = g.sub(logits, g.op("MaxPool", [logits], kernel_shape=[32, 32]))
    s = g.op("Sigmoid", [d])
    e = g.div(s, g.sub(g.const(np.float32([1.0])), s))
    ones = g.const(np.ones((4, 1, 32, 32), np.float32))
    total = g.op("Conv", [e, ones], kernel_shape=[32, 32], group=4)  # 1x4x1x1
    grid = np.arange(32, dtype=np.float32)
    taps = np.zeros((8, 1, 32, 32), np.float32)
    for i in range(4):
        taps[2 * i, 0] = grid[None, :]  # x
        taps[2 * i + 1, 0] = grid[:, None]  # y
    pairs = np.zeros((8, 4), np.float32)
    for i in range(4):
        pairs[2 * i:2 * i + 2, i] = 1.0
    pos = g.div(g.op("Conv", [e, g.const(taps, "taps")], kernel_shape=[32, 32], group=4),
                g.conv1x1(total, pairs))  # 1x8x1x1
    prob = g.op("Sigmoid", [sel])
    # expected peak probability per keypoint
    conf = g.div(g.op("Conv", [g.mul(e, prob), ones], kernel_shape=[32, 32], group=4), total)
    eyes_y = g.conv1x1(pos, np.array([[0, 0.5, 0, 0.5, 0, 0, 0, 0]], np.float32))
    shoulders_y = g.conv1x1(pos, np.array([[0, 0, 0, 0, 0, 0.5, 0, 0.5]], np.float32))
    shoulder_w = g.op("Abs", [g.conv1x1(pos, np.array([[0, 0, 0, 0, 1, 0, -1, 0]], np.float32))])
    drop = g.sub(shoulders_y, eyes_y)
    z = g.sub(g.scale(shoulder_w, BENT_OVER_DROP_PER_SHOULDER_WIDTH), drop)  # > 0: bent
    weak = g.op("Relu", [g.conv1x1(conf, np.array([[0, 0, -1, -1]], np.float32), [0.6])])
    z = g.sub(g.scale(z, 2.0), g.scale(weak, 40.0))
    logits = g.conv1x1(z, np.array([[-1.0], [1.0]], np.float32))
    return g.op("Softmax", [logits], axis=1)


# --- face mesh heads ----------------------------------------------------------------------------

# FaceMesh landmark indexes.
EYE_RIGHT = dict(outer=33, inner=133, upper=(160, 158), lower=(144, 153))  # picture's left
EYE_LEFT = dict(outer=263, inner=362, upper=(385, 387), lower=(380, 373))
MOUTH = dict(left=61, right=291, upper=13, lower=14)
CHEEK_RIGHT, CHEEK_LEFT, FOREHEAD, CHIN = 234, 454, 10, 152


class Mesh:
    """FaceMesh's landmarks (x, y, z of each, in pixels of the 192 x 192 mesh input) as one
    1 x 1404 x 1 x 1 tensor, read through 1 x 1 convolutions."""

    def __init__(self, g, mesh):
        self.g = g
        self.col = g.op("Reshape", [mesh, g.const_i64([1, 1404, 1, 1])])

    def rows(self, rows):
        """One channel per row: the sum of k * coordinate c (0 x, 1 y, 2 z) of landmark i over the
        row's (k, i, c) terms."""
        w = np.zeros((len(rows), 1404), np.float32)
        for r, terms in enumerate(rows):
            for k, i, c in terms:
                w[r, 3 * i + c] += k
        return self.g.conv1x1(self.col, w)

    def distances(self, pairs):
        """One channel per landmark pair: their distance in the picture's plane."""
        d = self.rows([[(1.0, a, c), (-1.0, b, c)] for a, b in pairs for c in (0, 1)])
        sums = np.zeros((len(pairs), 2 * len(pairs)), np.float32)
        for i in range(len(pairs)):
            sums[i, 2 * i:2 * i + 2] = 1.0
        return self.g.op("Sqrt", [self.g.conv1x1(self.g.mul(d, d), sums)])


def mesh_on(g, x, size, scale=1.0):
    """FaceMesh on a size x size image tensor whose values times `scale` run 0..1 (resized to 192;
    the scale goes into its first convolution); returns (Mesh, face flag)."""
    if size != 192:
        x = g.op("Resize", [x, "", "", g.const_i64([1, 3, 192, 192])],
                 mode="linear", coordinate_transformation_mode="half_pixel")
    fm = g.embed(os.path.join(MODELS, "facemesh.onnx"), "facemesh/", x,
                 input_affine=None if scale == 1.0 else (np.full(3, scale), np.zeros(3)))
    return Mesh(g, fm["mesh"]), fm["face_flag"]


def headrix_real():
    g = Graph("headrix_real")
    mesh, _ = mesh_on(g, HEADRIX_INPUT, 64, 1.0 / 255.0)
    # yaw: depth difference across the cheeks (FaceMesh z shares the x scale); positive when the
    # face turns toward the picture's right. pitch: depth difference chin vs forehead; positive
    # when the forehead comes forward (looking down). roll: eye line; positive when the picture's
    # right eye (the person's left) is lower. Each is the angle of (x, y) below, from the
    # half-angle form 2 atan(y / (|(x, y)| + x)), which needs no quadrant logic for x > 0
    # (|angle| < 90).
    eye_l, eye_r = EYE_LEFT["outer"], EYE_RIGHT["outer"]
    y = mesh.rows([[(1.0, CHEEK_LEFT, 2), (-1.0, CHEEK_RIGHT, 2)], [(1.0, CHIN, 2), (-1.0, FOREHEAD, 2)],
                   [(1.0, eye_l, 1), (-1.0, eye_r, 1)]])
    x = mesh.rows([[(1.0, CHEEK_LEFT, 0), (-1.0, CHEEK_RIGHT, 0)], [(1.0, CHIN, 1), (-1.0, FOREHEAD, 1)],
                   [(1.0, eye_l, 0), (-1.0, eye_r, 0)]])
    length = g.op("Sqrt", [g.add(g.mul(x, x), g.mul(y, y))])
    u = g.div(y, g.add(g.add(length, x), g.const(np.float32([1e-6]))))
    angles = g.conv1x1(g.atan(u), np.eye(3) * (2.0 * 180.0 / math.pi), [0.0, -PITCH_NEUTRAL_DEG, 0.0])
    g.op("Flatten", [angles], HEADRIX_OUTPUT)
    return g.model([(HEADRIX_INPUT, [1, 3, 64, 64])], [(HEADRIX_OUTPUT, [1, 3])])


def ocumo_real():
    g = Graph("ocumo_real")
    mesh, flag = mesh_on(g, OCUMO_INPUT, 128)
    to_input = 128.0 / 192.0
    eyes = (EYE_RIGHT, EYE_LEFT)  # the eye output's two anchors
    # distances: per eye its span and two lid openings, then the mouth's width and opening
    pairs = [p for e in eyes for p in ((e["outer"], e["inner"]), (e["upper"][0], e["lower"][0]),
                                       (e["upper"][1], e["lower"][1]))]
    pairs += [(MOUTH["left"], MOUTH["right"]), (MOUTH["upper"], MOUTH["lower"])]
    dist = mesh.distances(pairs)
    # eye aspect ratios (openings over twice the span) and the mouth's opening over its width
    num, den = np.zeros((3, 8), np.float32), np.zeros((3, 8), np.float32)
    num[0, 1:3] = num[1, 4:6] = num[2, 7] = 1.0
    den[0, 0] = den[1, 3] = 2.0
    den[2, 6] = 1.0
    ratio = g.div(g.conv1x1(dist, num), g.conv1x1(dist, den, [1e-3] * 3))
    # closed right eye, closed left eye, yawning
    states = g.op("Sigmoid", [g.conv1x1(ratio, np.diag([-60.0, -60.0, 30.0]),
                                        [60.0 * EYE_CLOSED_RATIO] * 2 + [-30.0 * MOUTH_YAWN_RATIO])])
    conf = g.op("Reshape", [flag, g.const_i64([1, 1, 1, 1])])

    # Each output: plane p of anchor j at channel p * A + j (H = W = 1), as the sum of what the
    # landmarks, the distances, the face flag and the states give it.
    def output(name, anchors, centres, spans, height, states_of):
        n = 9 * len(anchors)
        from_mesh = [[] for _ in range(n)]
        from_dist, from_conf = np.zeros((n, 8), np.float32), np.zeros((n, 1), np.float32)
        from_states, bias = np.zeros((n, 3), np.float32), np.zeros(n, np.float32)
        for j in range(len(anchors)):
            (cx_a, cx_b), (cy_a, cy_b) = centres[j]
            k = 0.5 * to_input
            from_mesh[j] = [(k, cx_a, 0), (k, cx_b, 0)]
            from_mesh[len(anchors) + j] = [(k, cy_a, 1), (k, cy_b, 1)]
            span, width = spans[j]
            from_dist[2 * len(anchors) + j, span] = width * to_input
            from_dist[3 * len(anchors) + j, span] = height * width * to_input
            from_conf[4 * len(anchors) + j, 0] = 1.0
            for p, (state, sign) in states_of[j].items():  # probability = state or 1 - state
                from_states[p * len(anchors) + j, state] = sign
                bias[p * len(anchors) + j] = 1.0 if sign < 0 else 0.0
        parts = [mesh.rows(from_mesh), g.conv1x1(dist, from_dist), g.conv1x1(conf, from_conf),
                 g.conv1x1(states, from_states, bias)]
        total = g.add(g.add(parts[0], parts[1]), g.add(parts[2], parts[3]))
        g.op("Reshape", [total, g.const_i64([1, 9, 1, 1, len(anchors)])], name)

    output(OCUMO_OUTPUTS[0], eyes, [((e["outer"], e["inner"]), (e["outer"], e["inner"])) for e in eyes],
           [(0, 1.6), (3, 1.6)], 0.75, [{5: (0, -1.0), 6: (0, 1.0)}, {5: (1, -1.0), 6: (1, 1.0)}])
    output(OCUMO_OUTPUTS[1], [MOUTH], [((MOUTH["left"], MOUTH["right"]), (MOUTH["upper"], MOUTH["lower"]))],
           [(6, 1.4)], 0.8, [{7: (2, 1.0), 8: (2, -1.0)}])
    return g.model([(OCUMO_INPUT, [1, 3, 128, 128])],
                   [(OCUMO_OUTPUTS[0], [1, 9, 1, 1, 2]), (OCUMO_OUTPUTS[1], [1, 9, 1, 1, 1])])


NETWORKS = {"torsoval_real": torsoval_real, "headrix_real": headrix_real, "ocumo_real": ocumo_real}


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, build in NETWORKS.items():
        model = build()
        onnx.save(model, os.path.join(out, name + ".onnx"))
        netlib.save(model, os.path.join(out, name + ".onnxtxt"), os.path.join(out, name + ".bin"), name + ".bin")


if __name__ == "__main__":
    main()
