// Writes golden vectors: runs a TensorFlow.js graph model (pure JS, CPU backend) on the fixed
// generated input that the converted-network test regenerates, and stores a sample of each
// output. Run by convert_real.py only; CI never runs it.
//
// node golden.js <model.json> <spec.json> <out.txt>
//   spec: {"input": name, "dtype": "int32"|"float32", "shape": [1,H,W,3], "scale": s,
//          "offset": o, "outputs": [[tfName, onnxName], ...]}
'use strict';
const fs = require('fs');
const path = require('path');
const tf = require('@tensorflow/tfjs');

// Same formula as the C++ test: whole numbers 0..255, then value * scale + offset.
function pattern(y, x, c) {
  return (x * 7 + y * 13 + c * 50 + ((x * y) % 31) * 3) % 256;
}

async function main() {
  const [modelPath, specPath, outPath] = process.argv.slice(2);
  const doc = JSON.parse(fs.readFileSync(modelPath, 'utf8'));
  const spec = JSON.parse(fs.readFileSync(specPath, 'utf8'));
  const folder = path.dirname(modelPath);
  const weightSpecs = [];
  const buffers = [];
  for (const group of doc.weightsManifest) {
    weightSpecs.push(...group.weights);
    for (const p of group.paths) buffers.push(fs.readFileSync(path.join(folder, p)));
  }
  const all = Buffer.concat(buffers);
  const weightData = all.buffer.slice(all.byteOffset, all.byteOffset + all.byteLength);
  await tf.setBackend('cpu');
  const model = await tf.loadGraphModel(tf.io.fromMemory({
    modelTopology: doc.modelTopology, weightSpecs, weightData, format: doc.format,
    generatedBy: doc.generatedBy, convertedBy: doc.convertedBy,
  }));
  const [n, h, w, ch] = spec.shape;
  const values = new Float64Array(n * h * w * ch);
  let i = 0;
  for (let b = 0; b < n; ++b)
    for (let y = 0; y < h; ++y)
      for (let x = 0; x < w; ++x)
        for (let c = 0; c < ch; ++c) values[i++] = pattern(y, x, c) * spec.scale + spec.offset;
  const input = tf.tensor(Array.from(values), spec.shape, spec.dtype);
  const names = spec.outputs.map((o) => o[0]);
  let outs = model.execute({ [spec.input]: input }, names);
  if (!Array.isArray(outs)) outs = [outs];
  const lines = [];
  for (let k = 0; k < outs.length; ++k) {
    const data = outs[k].dataSync();
    const stride = Math.max(1, Math.floor(data.length / 256));
    const sample = [];
    for (let j = 0; j < data.length; j += stride) sample.push(data[j].toPrecision(9));
    lines.push(['output', spec.outputs[k][1], outs[k].shape.length, ...outs[k].shape, stride,
                sample.length].join(' '));
    lines.push(sample.join(' '));
  }
  fs.writeFileSync(outPath, lines.join('\n') + '\n');
}

main().catch((e) => { console.error(e); process.exit(1); });
